#pragma once
// An allocator for the view's large vertex arrays: a block of several megabytes is asked for in
// pages of 2 MB. The first touch of every 4 KB page is what the first compile of a large drawing
// spends most of its time on; a large page is touched once. Smaller blocks are allocated as usual.
#include <cstddef>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

template <class T>
struct LargePageAllocator {
    using value_type = T;
    static constexpr size_t kPage = size_t(2) << 20;

    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t n)
    {
        const size_t bytes = n * sizeof(T);
        if (!Large(bytes))
            return static_cast<T*>(::operator new(bytes));
        void* p = nullptr;
        const size_t size = (bytes + kPage - 1) / kPage * kPage;
        if (posix_memalign(&p, kPage, size) != 0)
            throw std::bad_alloc();
        madvise(p, size, MADV_HUGEPAGE); // a hint: without large pages the block is still good
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t n) noexcept
    {
        if (Large(n * sizeof(T)))
            std::free(p);
        else
            ::operator delete(p);
    }
    template <class U>
    bool operator==(const LargePageAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    static bool Large(size_t bytes) { return bytes >= 2 * kPage; }
};
