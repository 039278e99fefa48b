#pragma once

#include <QString>

#include <stdexcept>

namespace Sample_data {

// A failure that ends the run: the message is one line, naming the file at fault.
class Generation_error : public std::runtime_error
{
public:
    explicit Generation_error(QString const& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

}
