// Preloaded into the game (LD_PRELOAD) to log how it paces its frames, into the
// file that VELMORA_FRAME_LOG names, one line each, times in microseconds of the
// wall clock:
//   swap <time>               a frame shown (glXSwapBuffers, logged after the real one)
//   sleep <time> <requested>  the main thread asked to sleep that long (nanosleep),
//                             as SFML's frame limit does after each frame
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
using NanoSleep = int (*)(const timespec*, timespec*);

template <class Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

long long nowMicroseconds()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void logLine(const char* format, long long first, long long second = 0)
{
    static const int file = [] {
        const char* path = std::getenv("VELMORA_FRAME_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    char line[64];
    const int length = std::snprintf(line, sizeof line, format, first, second);
    if (file >= 0 && length > 0)
        [[maybe_unused]] const ssize_t written = write(file, line, static_cast<size_t>(length));
}
} // namespace

extern "C" void glXSwapBuffers(void* display, unsigned long drawable)
{
    static const SwapBuffers swap = real<SwapBuffers>("glXSwapBuffers");
    if (swap)
        swap(display, drawable);
    logLine("swap %lld\n", nowMicroseconds());
}

extern "C" int nanosleep(const timespec* requested, timespec* remaining)
{
    static const NanoSleep sleep = real<NanoSleep>("nanosleep");
    // Only the game's own thread: SFML's music streams sleep on threads of their own.
    if (requested && gettid() == getpid())
        logLine("sleep %lld %lld\n", nowMicroseconds(),
                static_cast<long long>(requested->tv_sec) * 1000000 + requested->tv_nsec / 1000);
    return sleep ? sleep(requested, remaining) : -1;
}
