/*
 * Seeds a Mersenne Twister with a 32-bit FNV-1a hash of the picture's UTF-8 relative path, XORed
 * with a fixed constant.
 */
#include "Picture_random.h"

#include <QByteArray>

namespace Sample_data {

namespace {

std::uint32_t fnv1a(QByteArray const& bytes)
{
    std::uint32_t hash = 2166136261u;
    for (char const byte : bytes) {
        // The unsigned char cast hashes bytes above 127 as 128 to 255, not as negative numbers.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return hash;
}

}

Picture_random::Picture_random(QString const& relative_path)
    : engine_(fnv1a(relative_path.toUtf8()) ^ 0x4B4F5256u)
{
}

}
