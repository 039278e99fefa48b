#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace Editor_test {

// Lets events run until the condition holds, however long that takes: ctest's timeout
// judges a wait that never ends.
inline void wait_until(std::function<bool()> const& condition)
{
    while (!condition()) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

}
