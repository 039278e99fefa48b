#pragma once

#include <tovrik_qt_export.h>

#include <QPoint>
#include <QString>

#include <cstddef>
#include <functional>

namespace Tovrik::Qt {

// Qt's qHash of s with seed 0.
TOVRIK_QT_EXPORT unsigned int hash_value(QString const& s);

// Boost's hash_combine of x and then y into seed 0, in 32-bit arithmetic.
TOVRIK_QT_EXPORT unsigned int hash_value(QPoint const& p);

}

// Found by boost::hash through argument-dependent lookup, as QString and QPoint
// live in the global namespace.
inline std::size_t hash_value(QString const& s)
{
    return Tovrik::Qt::hash_value(s);
}

inline std::size_t hash_value(QPoint const& p)
{
    return Tovrik::Qt::hash_value(p);
}

// Qt provides std::hash<QString> itself (with a seed of its own); QPoint has none.
namespace std {

template <>
struct hash<QPoint>
{
    std::size_t operator()(QPoint const& p) const noexcept
    {
        return Tovrik::Qt::hash_value(p);
    }
};

}
