#include "Pinned.hpp"

#include <memory>
#include <vector>

namespace testing_support
{
void* pinnedStorage(std::size_t size)
{
    // Freed only at exit, after every object built in it is gone.
    static std::vector<std::unique_ptr<std::max_align_t[]>> blocks;
    const std::size_t units = (size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
    blocks.push_back(std::make_unique<std::max_align_t[]>(units));
    return blocks.back().get();
}
} // namespace testing_support
