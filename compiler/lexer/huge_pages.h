// Big buffers that are written front to back once (the token vector, the expression records) ask
// the kernel for huge pages. With 4 KiB pages the page faults of a large program cost more than
// the work done in the buffer; the advice changes nothing else, and other systems ignore it.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace ts::lexer {

inline void advise_huge_pages(const void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    auto first = reinterpret_cast<std::uintptr_t>(data);
    std::uintptr_t begin = (first + kHugePage - 1) & ~(kHugePage - 1);
    std::uintptr_t end = (first + bytes) & ~(kHugePage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace ts::lexer
