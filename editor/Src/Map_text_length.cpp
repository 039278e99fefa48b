#include <editor/Src/Map_text_length.h>

QString start_that_fits(QString const& text, qsizetype room)
{
    if (room <= 0)
        return QString();
    if (text.size() <= room)
        return text;
    qsizetype end = room;
    if (text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate())
        --end;
    return text.left(end);
}
