#pragma once

// Memory that runs short when a test says so. While an Allocation_limit lives, operator
// new refuses every block larger than the limit with std::bad_alloc, as it does in a
// process whose memory is nearly used up. AddressSanitizer's own operator new ends the
// program instead of throwing, even where its malloc may return null, so the program's
// operator new and delete are replaced here: they take their memory from malloc and give
// it back to free, both of which the sanitizers still watch.
//
// Include this in one source file of a test program only: it defines the program's
// operator new and delete.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>

namespace Editor_test {

inline std::atomic<std::size_t> largest_allocation{std::numeric_limits<std::size_t>::max()};

class Allocation_limit {
public:
    explicit Allocation_limit(std::size_t largest) : previous_(largest_allocation.exchange(largest)) {}
    ~Allocation_limit() { largest_allocation = previous_; }
    Allocation_limit(Allocation_limit const&) = delete;
    Allocation_limit& operator=(Allocation_limit const&) = delete;

private:
    std::size_t const previous_;
};

inline void* allocate_within_limit(std::size_t size) noexcept
{
    return size <= largest_allocation ? std::malloc(size == 0 ? 1 : size) : nullptr;
}

inline void* allocate_within_limit_or_throw(std::size_t size)
{
    if (void* const memory = allocate_within_limit(size))
        return memory;
    throw std::bad_alloc();
}

}

void* operator new(std::size_t size)
{
    return Editor_test::allocate_within_limit_or_throw(size);
}

void* operator new[](std::size_t size)
{
    return Editor_test::allocate_within_limit_or_throw(size);
}

void* operator new(std::size_t size, std::nothrow_t const&) noexcept
{
    return Editor_test::allocate_within_limit(size);
}

void* operator new[](std::size_t size, std::nothrow_t const&) noexcept
{
    return Editor_test::allocate_within_limit(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::nothrow_t const&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::nothrow_t const&) noexcept
{
    std::free(memory);
}
