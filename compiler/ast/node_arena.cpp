#include "ast/node_arena.h"

#include <atomic>
#include <cstdint>
#include <new>

#include "lexer/huge_pages.h"

namespace ts::ast {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{2} << 20;
// No node class holds anything aligned beyond a pointer or a double.
constexpr std::size_t kAlign = alignof(double);
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// Anything larger than this goes to the general allocator, so a chunk never wastes much. Under
// the address sanitizer every node does, so that it still sees a node used after its free.
constexpr std::size_t kLargestNode = kAddressSanitizer ? 0 : 4096;

struct alignas(16) ChunkHeader {
    // Live nodes, plus one while the chunk is a thread's current chunk.
    std::atomic<std::uint32_t> references{1};
};

void release(ChunkHeader* chunk) {
    if (chunk->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        chunk->~ChunkHeader();
        ::operator delete (static_cast<void*>(chunk), std::align_val_t{kChunkBytes});
    }
}

ChunkHeader* chunk_of(void* node) {
    return reinterpret_cast<ChunkHeader*>(reinterpret_cast<std::uintptr_t>(node) & ~(kChunkBytes - 1));
}

struct CurrentChunk {
    ChunkHeader* chunk = nullptr;
    char* next = nullptr;
    char* end = nullptr;

    ~CurrentChunk() {
        if (chunk) release(chunk);
    }

    void start_new() {
        if (chunk) release(chunk);
        void* memory = ::operator new (kChunkBytes, std::align_val_t{kChunkBytes});
        ts::lexer::advise_huge_pages(memory, kChunkBytes);
        chunk = new (memory) ChunkHeader;
        next = static_cast<char*>(memory) + sizeof(ChunkHeader);
        end = static_cast<char*>(memory) + kChunkBytes;
    }
};

thread_local CurrentChunk current;

}  // namespace

void* allocate_node(std::size_t bytes) {
    if (bytes > kLargestNode) return ::operator new(bytes);
    bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
    if (static_cast<std::size_t>(current.end - current.next) < bytes) current.start_new();
    void* node = current.next;
    current.next += bytes;
    current.chunk->references.fetch_add(1, std::memory_order_relaxed);
    return node;
}

void free_node(void* node, std::size_t bytes) {
    if (!node) return;
    if (bytes > kLargestNode) {
        ::operator delete(node);
        return;
    }
    release(chunk_of(node));
}

}  // namespace ts::ast
