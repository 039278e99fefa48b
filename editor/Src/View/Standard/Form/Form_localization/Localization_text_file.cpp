#include <editor/Src/View/Standard/Form/Form_localization/Localization_text_file.h>

#include <editor/Src/Map_text_length.h>

#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>
#include <QStringDecoder>

namespace {

QString escaped_line(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

QString unescaped_line(QString line)
{
    line.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return line;
}

// Once its carriage returns are gone, a line takes at most three bytes for each unit
// of its text (an escaped break takes two bytes for one unit), and the first line a
// byte-order mark of three more; a longer line is refused before more of it is read.
constexpr qsizetype max_line_bytes = 3 * max_map_text_length + 3;

enum class Line_read { line, end, too_long, failed };

// The next line's bytes without its line feed and carriage returns. A carriage return
// is never part of a longer UTF-8 sequence, so it can be dropped before decoding.
Line_read read_line(QIODevice& device, QByteArray* line)
{
    line->clear();
    char chunk[4096];
    for (bool first_chunk = true;; first_chunk = false) {
        qint64 const got = device.readLine(chunk, sizeof chunk);
        if (got <= 0) {
            auto const* file = qobject_cast<QFileDevice const*>(&device);
            if (file && file->error() != QFileDevice::NoError)
                return Line_read::failed;
            // The end of the data ends a last line that has no line feed.
            return first_chunk ? Line_read::end : Line_read::line;
        }
        bool const ended = got > 0 && chunk[got - 1] == '\n';
        for (qint64 i = 0; i < got - (ended ? 1 : 0); ++i)
            if (chunk[i] != '\r')
                line->append(chunk[i]);
        if (ended)
            return Line_read::line;
        if (line->size() > max_line_bytes)
            return Line_read::too_long;
    }
}

QString import_error(char const* text, QString const& file_name, std::size_t line)
{
    return QCoreApplication::translate("Form_localization", text).arg(file_name, QString::number(line));
}

} // namespace

bool write_localization_text(QIODevice& device, std::vector<Localization_row> const& rows, int language)
{
    // The reader skips a byte-order mark at the start of the file: a first text that
    // begins with one gets the file's own mark in front, so that it keeps its own.
    QByteArray const byte_order_mark("\xEF\xBB\xBF");
    if (!rows.empty() && rows.front().text.GetString(language).startsWith(QChar(0xFEFF))
        && device.write(byte_order_mark) != byte_order_mark.size())
        return false;
    for (Localization_row const& row : rows) {
        QByteArray line = escaped_line(row.text.GetString(language)).toUtf8();
        line.append('\n');
        if (device.write(line) != line.size())
            return false;
    }
    return true;
}

QString read_localization_text(QIODevice& device, QString const& file_name, std::vector<Localization_row>& rows,
                               int language)
{
    std::vector<QString> texts;
    QByteArray bytes;
    while (texts.size() < rows.size()) {
        std::size_t const number = texts.size() + 1;
        Line_read const read = read_line(device, &bytes);
        if (read == Line_read::end)
            break;
        if (read == Line_read::failed)
            return import_error("Cannot import %1: line %2 cannot be read.", file_name, number);
        if (read == Line_read::too_long)
            return import_error("Cannot import %1: line %2 is longer than 65535 characters.", file_name, number);
        if (number == 1 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        // A byte-order mark that is not the file's first stays the character it is.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString const line = decoder.decode(bytes);
        if (decoder.hasError())
            return import_error("Cannot import %1: line %2 is not valid UTF-8.", file_name, number);
        texts.push_back(unescaped_line(line));
        if (texts.back().size() > max_map_text_length)
            return import_error("Cannot import %1: line %2 is longer than 65535 characters.", file_name, number);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        rows[i].text.SetString(language, texts[i]);
    return QString();
}
