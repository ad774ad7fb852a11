// Preloaded into the game (LD_PRELOAD) to count the frames it shows: every
// glXSwapBuffers, after the real one, appends the wall-clock time in
// microseconds as one line to the file that VELMORA_SWAP_LOG names.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace
{
// GLX's types, spelled out so that no GL header is needed: a Display pointer and an XID.
using SwapBuffers = void (*)(void*, unsigned long);

SwapBuffers realSwapBuffers()
{
    static const SwapBuffers real = reinterpret_cast<SwapBuffers>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    return real;
}

int logFile()
{
    static const int file = [] {
        const char* path = std::getenv("VELMORA_SWAP_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return file;
}
} // namespace

extern "C" void glXSwapBuffers(void* display, unsigned long drawable)
{
    if (const SwapBuffers real = realSwapBuffers())
        real(display, drawable);
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%lld\n",
                                     static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
    if (logFile() >= 0 && length > 0)
        [[maybe_unused]] const ssize_t written = write(logFile(), line, static_cast<size_t>(length));
}
