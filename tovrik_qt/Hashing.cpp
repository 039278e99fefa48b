/*
 * Hashes a string with Qt's qHash, and a point by mixing x and then y into a zero seed.
 */
#include <tovrik_qt/Hashing.h>

#include <QHashFunctions>

namespace Tovrik::Qt {

namespace {

unsigned int combine(unsigned int seed, int value)
{
    // The cast to unsigned makes a negative coordinate wrap instead of overflowing a signed int.
    return seed ^ (static_cast<unsigned int>(value) + 0x9e3779b9u + (seed << 6) + (seed >> 2));
}

}

unsigned int hash_value(QString const& s)
{
    return static_cast<unsigned int>(qHash(s, 0));
}

unsigned int hash_value(QPoint const& p)
{
    return combine(combine(0, p.x()), p.y());
}

}
