#pragma once

#include <cstdlib>

namespace Tovrik {

// One process-wide T, created on first use and deleted when the process ends
// normally. Not thread-safe: the first call must come from a single thread.
template <typename T>
class Singleton
{
public:
    static T* instance()
    {
        if (!instance_) {
            instance_ = new T;
            std::atexit(&destroy);
        }
        return instance_;
    }

private:
    static void destroy()
    {
        delete instance_;
    }

    static T* instance_;
};

template <typename T>
T* Singleton<T>::instance_ = nullptr;

}
