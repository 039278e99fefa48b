/*
 * Turns multi-line text into one line and cuts text to a number of UTF-16 units without splitting
 * a surrogate pair.
 */
#include <editor/Src/Map_text_length.h>

namespace {

bool breaks_lines(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar::LineSeparator
           || c == QChar::ParagraphSeparator;
}

}

void fold_into_one_line(QString& input, int& position)
{
    QString folded;
    folded.reserve(input.size());
    int folded_position = position;
    for (qsizetype i = 0; i < input.size(); ++i) {
        QChar const c = input.at(i);
        // A CR directly before an LF is dropped, and that LF becomes the single space. If the CR
        // lies before position, the position moves back one. For example, "a\r\nb" with position 4
        // becomes "a b" with position 3.
        if (c == QLatin1Char('\r') && i + 1 < input.size() && input.at(i + 1) == QLatin1Char('\n')) {
            if (i < position)
                --folded_position;
            continue;
        }
        folded.append(breaks_lines(c) ? QChar(QLatin1Char(' ')) : c);
    }
    input = folded;
    position = folded_position;
}

QString folded_into_one_line(QString text)
{
    int position = 0;
    fold_into_one_line(text, position);
    return text;
}

QString start_that_fits(QString const& text, qsizetype room)
{
    if (room <= 0)
        return QString();
    if (text.size() <= room)
        return text;
    qsizetype end = room;
    // Here room is less than text.size(), so text.at(end) exists. A surrogate pair that straddles
    // the cut is dropped whole.
    if (text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate())
        --end;
    return text.left(end);
}
