#include "Platform.hpp"

// Where SFML itself draws through X11 (Linux and the BSDs) the build defines
// VELMORA_X11; elsewhere SFML reports its own failures and both checks do nothing.
#if defined(VELMORA_X11)

#include <X11/Xlib.h>
#include <alc.h>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// OpenAL Soft reads its configuration once, at its first call, so the game's
// own process must not call it before the driver is settled: a child process
// tries the device and answers through its exit status. Its error text is the
// probe's, not the player's, and goes nowhere.
bool probeSoundDevice()
{
    const pid_t child = fork();
    if (child < 0)
        return true; // no answer: the configuration stays as the user left it
    if (child == 0)
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        // _exit: no exit handlers of the parent's run twice; the device closes with the process.
        _exit(alcOpenDevice(nullptr) ? 0 : 1);
    }
    int status = 0;
    pid_t waited;
    do
        waited = waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != child)
        return true;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool defaultSoundDeviceOpens()
{
    // A launcher that ignores SIGCHLD hands that on across exec, and the kernel
    // would then reap the probe before the wait could read its answer.
    struct sigaction waitable = {};
    waitable.sa_handler = SIG_DFL;
    sigemptyset(&waitable.sa_mask);
    struct sigaction inherited = {};
    sigaction(SIGCHLD, &waitable, &inherited);
    const bool opens = probeSoundDevice();
    sigaction(SIGCHLD, &inherited, nullptr);
    return opens;
}
} // namespace

bool Platform::canOpenDisplay()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

void Platform::useSilentAudioWithoutDevice()
{
    // A driver the user chose is kept even when it fails: OpenAL reads an empty value as none.
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    if (drivers && *drivers)
        return;
    if (!defaultSoundDeviceOpens())
        setenv("ALSOFT_DRIVERS", "null", 1);
}

#else

bool Platform::canOpenDisplay()
{
    return true;
}

void Platform::useSilentAudioWithoutDevice()
{
}

#endif
