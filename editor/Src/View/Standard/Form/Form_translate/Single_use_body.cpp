#include <editor/Src/View/Standard/Form/Form_translate/Single_use_body.h>

#include <algorithm>
#include <cstring>

Single_use_body::Single_use_body(QByteArray bytes)
    : bytes_(std::move(bytes))
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 Single_use_body::size() const
{
    return bytes_.size();
}

// Moving on stays possible; going back once anything was read is refused, and with it
// the rewind to the start that a resend needs.
bool Single_use_body::seek(qint64 position)
{
    if (read_ && position < pos())
        return false;
    return QIODevice::seek(position);
}

qint64 Single_use_body::readData(char* data, qint64 max_size)
{
    qint64 const count = std::min(max_size, bytes_.size() - pos());
    if (count <= 0)
        return 0;
    std::memcpy(data, bytes_.constData() + pos(), static_cast<std::size_t>(count));
    read_ = true;
    return count;
}

qint64 Single_use_body::writeData(char const*, qint64)
{
    return -1;
}
