#pragma once

// How failures and parameters of the tests show Qt's values: as text, not as the
// bytes of the object. Found by argument-dependent lookup, so in the global namespace
// where Qt's types live.

#include <QSize>
#include <QString>

#include <ostream>

inline void PrintTo(QString const& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QSize const& size, std::ostream* out)
{
    *out << size.width() << 'x' << size.height();
}
