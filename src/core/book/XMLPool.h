#pragma once
// Bump-pointer memory for the small arrays of a parsed XML tree (child lists, attribute lists).
// Nothing is freed one by one: reset() makes the whole pool free again at once and keeps a bounded
// amount of memory for the next document, which the program parses into the same object.

#include <cstddef>
#include <memory_resource>
#include <vector>

namespace tabrix::xml {

class XMLPool final : public std::pmr::memory_resource {
  public:
    XMLPool() = default;
    XMLPool(const XMLPool&) = delete;
    XMLPool& operator=(const XMLPool&) = delete;
    ~XMLPool() override;

    // Everything handed out becomes invalid; chunks past the kept amount go back to the system.
    void reset();

  private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    struct Chunk {
        std::byte* data;
        std::size_t size;
    };
    std::vector<Chunk> chunks_;
    std::size_t current_ = 0; // chunk being filled
    std::size_t offset_ = 0;  // first free byte in it
};

} // namespace tabrix::xml
