#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that can be read through once only. The network library sends a
// request again on a new connection when the one it used closes before any answer;
// a body it cannot rewind makes that resend fail instead, so no text ever reaches the
// service twice.
class Single_use_body : public QIODevice
{
    Q_OBJECT

public:
    explicit Single_use_body(QByteArray bytes);

    qint64 size() const override;
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 max_size) override;
    qint64 writeData(char const* data, qint64 size) override;

private:
    QByteArray const bytes_;
    bool read_ = false;
};
