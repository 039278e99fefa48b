#include <editor/Src/View/Standard/Form/Form_translate/Translation_reply.h>

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringView>

namespace {

int hex_value(QChar c)
{
    ushort const u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The code of a \uXXXX escape that ends the text, or -1.
int trailing_escape(QString const& text)
{
    qsizetype const start = text.size() - 6;
    if (start < 0 || text[start] != QLatin1Char('\\') || text[start + 1] != QLatin1Char('u'))
        return -1;
    int code = 0;
    for (qsizetype i = start + 2; i < start + 6; ++i) {
        int const digit = hex_value(text[i]);
        if (digit < 0)
            return -1;
        code = code * 16 + digit;
    }
    return code;
}

// Replacing the leftmost escape and searching again from the start would take time
// quadratic in the length. The text before the newest unit never holds an escape,
// so only an escape ending at that unit can be the leftmost one: replacing it as soon
// as it is complete gives the same result in one pass.
QString unescape(QStringView sentence)
{
    QString text;
    text.reserve(sentence.size());
    for (QChar c : sentence) {
        text.append(c);
        for (int code = trailing_escape(text); code >= 0; code = trailing_escape(text)) {
            text.chop(6);
            text.append(QChar(static_cast<char16_t>(code)));
        }
    }
    text.replace(QLatin1String("\\r"), QLatin1String("\r"));
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    text.remove(QLatin1Char('\\'));
    return text;
}

}

QStringList translation_sentences(QString const& whole)
{
    QStringView reply(whole);
    qsizetype const nul = reply.indexOf(QChar(u'\0'));
    if (nul >= 0)
        reply = reply.left(nul);
    qsizetype const first = reply.indexOf(u"[[");
    if (first < 0)
        return QStringList();
    qsizetype const start = first + 2;
    qsizetype end = reply.indexOf(u"[[", start);
    if (end < 0)
        end = reply.size();
    QStringView const region = reply.mid(start, end - start);

    // Each entry is an opening bracket and a quote, then the shortest run up to a
    // quote followed by a comma: the sentence.
    QStringList sentences;
    qsizetype position = 0;
    for (;;) {
        qsizetype const entry = region.indexOf(u"[\"", position);
        if (entry < 0)
            break;
        qsizetype const close = region.indexOf(u"\",", entry + 2);
        if (close < 0)
            break;
        sentences.append(unescape(region.mid(entry + 2, close - entry - 2)));
        position = close + 2;
    }
    return sentences;
}

bool is_complete_reply(QByteArray const& reply)
{
    QJsonParseError error;
    QJsonDocument::fromJson(reply, &error);
    return error.error == QJsonParseError::NoError;
}
