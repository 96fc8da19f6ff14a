/*
 * Hands out memory by advancing an offset through a list of chunks: a request goes into the
 * current chunk, else the next kept chunk, else a new one. reset rewinds to the first chunk and
 * frees those past a leading 2 MiB.
 */
#include "book/XMLPool.h"

#include <cstdint>
#include <new>

namespace tabrix::xml {

namespace {
constexpr std::size_t chunkSize = 64 * 1024;
constexpr std::size_t keptBytes = 2 * 1024 * 1024;
} // namespace

XMLPool::~XMLPool() {
    for (const Chunk& c : chunks_)
        ::operator delete(static_cast<void*>(c.data));
}

void* XMLPool::do_allocate(std::size_t bytes, std::size_t alignment) {
    for (;;) {
        if (current_ < chunks_.size()) {
            const Chunk& c = chunks_[current_];
            const auto base = reinterpret_cast<std::uintptr_t>(c.data);
            // Rounds up to the alignment, a power of two: base 1000, offset 5, alignment 8 gives
            // 1008, so start is 8.
            const std::uintptr_t at = (base + offset_ + alignment - 1) & ~(std::uintptr_t(alignment) - 1);
            const std::size_t start = static_cast<std::size_t>(at - base);
            // Testing start first keeps the subtraction from wrapping.
            if (start <= c.size && bytes <= c.size - start) {
                offset_ = start + bytes;
                return c.data + start;
            }
            if (current_ + 1 < chunks_.size()) {
                ++current_;
                offset_ = 0;
                continue;
            }
        }
        // A fresh chunk, large enough for this request whatever its size.
        const std::size_t size = bytes + alignment > chunkSize ? bytes + alignment : chunkSize;
        // Reserving before operator new means push_back cannot throw while the new chunk is held.
        if (chunks_.size() == chunks_.capacity()) chunks_.reserve(chunks_.size() * 2 + 16); // no leak below
        chunks_.push_back(Chunk{static_cast<std::byte*>(::operator new(size)), size});
        current_ = chunks_.size() - 1;
        offset_ = 0;
    }
}

void XMLPool::reset() {
    std::size_t kept = 0, n = 0;
    // Keeps only a leading run: thirty-two 64 KiB chunks fill 2 MiB exactly, and the first chunk
    // that would pass it ends the run.
    while (n < chunks_.size() && kept + chunks_[n].size <= keptBytes)
        kept += chunks_[n++].size;
    for (std::size_t i = n; i < chunks_.size(); ++i)
        ::operator delete(static_cast<void*>(chunks_[i].data));
    chunks_.resize(n);
    current_ = 0;
    offset_ = 0;
}

} // namespace tabrix::xml
