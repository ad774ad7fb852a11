#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace testing_support
{
/// The alpha masks of the pixel test are kept per texture address for the whole
/// process, so a texture built where an earlier one lay would be tested against
/// the earlier picture. Every object that holds a texture a test gives to the
/// pixel test is built in this memory, which is never handed back before the
/// process exits, so no later object can take its address.
void* pinnedStorage(std::size_t size);

/// An object built in pinned memory. Destroying the holder destroys the object
/// but keeps its memory.
template <class T>
class Pinned
{
public:
    template <class... Args>
    explicit Pinned(Args&&... args)
        : m_object(new (pinnedStorage(sizeof(T))) T(std::forward<Args>(args)...))
    {
    }
    ~Pinned() { m_object->~T(); }
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

    T& operator*() const { return *m_object; }
    T* operator->() const { return m_object; }

private:
    T* m_object;
};
} // namespace testing_support
