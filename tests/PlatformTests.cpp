/*
 * Tests Platform::useSilentAudioWithoutDevice by its only visible effect, the ALSOFT_DRIVERS
 * variable afterwards: it becomes "null" when no driver was chosen and the configured ALSA device
 * cannot open, and is otherwise left as it was. Each test writes an OpenAL configuration file in a
 * temporary folder and points ALSOFT_CONF at it. ScopedVariable sets the environment and restores
 * it, so loop cases don't leak into each other or into later tests. Two tests disturb signals
 * during the call, with a fast SIGALRM timer and several inherited SIGCHLD dispositions, and
 * expect the same outcome with the SIGCHLD handling put back.
 */
#include "Platform.hpp"
#include "Files.hpp"
#include "Printers.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <signal.h>
#include <sys/time.h>

namespace
{
/// Sets or unsets one environment variable until destruction, then puts it back.
class ScopedVariable
{
public:
    // The name is kept as a pointer, not copied, so it must outlive the object; the literals used
    // here do. The old value is read before setting so the destructor can restore it, or unset the
    // variable when the optional is empty.
    ScopedVariable(const char* name, const std::optional<std::string>& value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        set(value);
    }
    ~ScopedVariable() { set(m_old); }
    // Copying is deleted so only one destructor restores the variable.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<std::string>& value)
    {
        // An empty optional unsets, while an empty string sets an empty value, which the driver
        // cases keep apart; setenv's last argument 1 overwrites any current value.
        if (value)
            setenv(m_name, value->c_str(), 1);
        else
            unsetenv(m_name);
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

// Returns nullopt when unset, so an unset variable and an empty one compare differently.
std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

struct DriverCase
{
    const char* what;
    std::optional<std::string> chosen;  ///< ALSOFT_DRIVERS before the check
    const char* configured;             ///< the configuration file's drivers
    std::optional<std::string> after;   ///< ALSOFT_DRIVERS after it
};

TEST(Platform, SendsOpenALToItsNullDriverOnlyWhenNoDriverIsChosenAndTheDeviceCannotOpen)
{
    const testing_support::TempDir folder;
    // Only an unset or empty choice with a failing device ends as "null". A configuration naming
    // the null driver opens, so nothing changes, and an explicit "alsa" is kept though its device
    // is missing.
    const DriverCase cases[] = {
        {"nothing chosen, a device that opens", std::nullopt, "null", std::nullopt},
        {"nothing chosen, a device that cannot open", std::nullopt, "alsa", std::string("null")},
        {"an empty choice is none", std::string(""), "alsa", std::string("null")},
        {"a chosen driver that cannot open is kept", std::string("alsa"), "alsa", std::string("alsa")},
    };
    for (const DriverCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The file is named after the configured driver, e.g. null.conf or alsa.conf; the last
        // three cases all rewrite alsa.conf with the same text.
        const std::string config = folder.file(std::string(c.configured) + ".conf");
        std::ofstream(config) << "[general]\ndrivers=" << c.configured << "\n[alsa]\ndevice=no-such-device\n";
        // Both are declared inside the loop, so they are restored at the end of each case,
        // ALSOFT_DRIVERS before ALSOFT_CONF.
        const ScopedVariable conf("ALSOFT_CONF", config);
        const ScopedVariable drivers("ALSOFT_DRIVERS", c.chosen);
        Platform::useSilentAudioWithoutDevice();
        EXPECT_EQ(variable("ALSOFT_DRIVERS"), c.after);
    }
}

/// OpenAL's configuration names an ALSA device that does not exist, until destruction.
class DeviceThatCannotOpen
{
public:
    // m_folder is declared before m_conf, so it is built first and writeConfig can write into it;
    // swapping the fields would pass an unbuilt folder. Destruction reverses this, restoring
    // ALSOFT_CONF before the folder goes.
    DeviceThatCannotOpen()
        : m_conf("ALSOFT_CONF", writeConfig(m_folder))
    {
    }

private:
    static std::string writeConfig(const testing_support::TempDir& folder)
    {
        const std::string config = folder.file("alsa.conf");
        std::ofstream(config) << "[general]\ndrivers=alsa\n[alsa]\ndevice=no-such-device\n";
        return config;
    }

    testing_support::TempDir m_folder;
    ScopedVariable m_conf;
};

// Does nothing; installing it instead of SIGALRM's default action, which ends the process, lets
// the timer interrupt calls without harm.
extern "C" void ignoreAlarm(int)
{
}

TEST(Platform, ASignalDuringTheDeviceProbeDoesNotCutItShort)
{
    const DeviceThatCannotOpen device;
    const ScopedVariable drivers("ALSOFT_DRIVERS", std::nullopt);

    // A timer every millisecond whose signal interrupts system calls instead of restarting them.
    struct sigaction action = {};
    action.sa_handler = ignoreAlarm;
    struct sigaction previous = {};
    // sa_flags is zero, so SA_RESTART is off and blocking calls interrupted by the alarm fail with
    // EINTR.
    ASSERT_EQ(sigaction(SIGALRM, &action, &previous), 0);
    // First expiry after 1000 µs, then every 1000 µs.
    itimerval often = {{0, 1000}, {0, 1000}};
    ASSERT_EQ(setitimer(ITIMER_REAL, &often, nullptr), 0);
    Platform::useSilentAudioWithoutDevice();
    // The timer is stopped before the old handling goes back, so no new alarm is raised under it.
    const itimerval stop = {};
    setitimer(ITIMER_REAL, &stop, nullptr);
    sigaction(SIGALRM, &previous, nullptr);

    EXPECT_EQ(variable("ALSOFT_DRIVERS"), std::optional<std::string>("null"))
        << "the interrupted wait was taken for a device that opens";
}

struct SigchldCase
{
    const char* what;
    void (*handler)(int);
    int flags;
};

// Empty; installed only as a launcher's own handler would be.
extern "C" void ignoreChild(int)
{
}

TEST(Platform, ProbesTheDeviceWhateverSigchldHandlingItInheritsAndPutsThatHandlingBack)
{
    const DeviceThatCannotOpen device;

    // What a launcher may leave behind across exec: children reaped by the kernel
    // (ignored, or not waited for), or a handler of its own.
    const SigchldCase cases[] = {
        {"ignored", SIG_IGN, 0},
        {"not waited for", SIG_DFL, SA_NOCLDWAIT},
        {"a handler", ignoreChild, SA_RESTART},
    };
    for (const SigchldCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const ScopedVariable drivers("ALSOFT_DRIVERS", std::nullopt);
        struct sigaction inherited = {};
        inherited.sa_handler = c.handler;
        inherited.sa_flags = c.flags;
        struct sigaction previous = {};
        // SIG_IGN and SA_NOCLDWAIT both make the kernel reap exited children itself, so a wait for
        // one fails instead of returning its status.
        ASSERT_EQ(sigaction(SIGCHLD, &inherited, &previous), 0);
        Platform::useSilentAudioWithoutDevice();
        struct sigaction after = {};
        // Restores the previous handling while reading into after what the call left in place.
        sigaction(SIGCHLD, &previous, &after);

        EXPECT_EQ(variable("ALSOFT_DRIVERS"), std::optional<std::string>("null"))
            << "a probe reaped before it was waited for was taken for a device that opens";
        EXPECT_EQ(after.sa_handler, c.handler) << "the inherited handling was not put back";
        // Of the flags only SA_NOCLDWAIT is compared; SA_RESTART and others are not checked.
        EXPECT_EQ(after.sa_flags & SA_NOCLDWAIT, c.flags & SA_NOCLDWAIT);
    }
}
} // namespace
