#pragma once

#include <SFML/Window/WindowHandle.hpp>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Xlib's connection type; its header stays out of the tests, whose names it would shadow with macros.
struct _XDisplay;

namespace testing_support
{
/// Queues X events on one window from a connection of its own, the way the X
/// server or a window manager would send them; SFML reads them as its own.
/// Keys are named by their X keysym ("Return", "x", "Print"), pointer places
/// are window pixels. Every event carries a timestamp of its own: SFML takes a
/// release and a press of one key at one time for autorepeat.
class XEventSender
{
public:
    explicit XEventSender(sf::WindowHandle window);
    ~XEventSender();
    XEventSender(const XEventSender&) = delete;
    XEventSender& operator=(const XEventSender&) = delete;

    /// What a window manager's close button sends (WM_DELETE_WINDOW).
    void closeRequest();
    void keyPress(const std::string& keysym);
    void keyRelease(const std::string& keysym);
    void buttonPress(unsigned int button, int x, int y);
    void buttonRelease(unsigned int button, int x, int y);
    void pointerMotion(int x, int y);
    void pointerEnter();
    void pointerLeave();
    void focusOut();
    void focusIn();
    /// The window's size changed to `width` x `height` pixels.
    void configure(int width, int height);

    /// Returns once the X server has handed every event sent so far to the window's owner.
    void sync();

private:
    void key(int type, const std::string& keysym);
    void button(int type, unsigned int button, int x, int y);
    void crossing(int type);
    void focus(int type);

    _XDisplay* m_display;
    unsigned long m_window;
    unsigned long m_time;
};

/// Plays a script against one window from a thread of its own, with a sender of
/// its own: it waits for what the test shows it, then sends events, as a player
/// would who watches and listens. Every wait ends early, and returns false, once
/// the script is being destroyed; destroy it before the window.
class EventScript
{
public:
    /// The waits a script may make between its events.
    class Waits
    {
    public:
        /// Waits `seconds`; false when cut short.
        bool seconds(float seconds) const;

        /// Waits until `happened` holds, asking every 10 ms, but no more than 20 s: a
        /// test whose awaited moment never comes goes on and fails on what it then
        /// sees. False when cut short.
        bool until(const std::function<bool()>& happened) const;

    private:
        friend class EventScript;
        explicit Waits(EventScript& script);
        EventScript& m_script;
    };

    using Script = std::function<void(XEventSender& events, const Waits& wait)>;

    EventScript(sf::WindowHandle window, Script script);
    ~EventScript();
    EventScript(const EventScript&) = delete;
    EventScript& operator=(const EventScript&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_cancelled;
    std::thread m_thread;
};

/// Sends the window a close request once `seconds` have passed, unless destroyed
/// before: a test whose events never arrive then ends instead of waiting on the
/// title screen for ever. Destroy it before the window.
class CloseRequestWatchdog
{
public:
    CloseRequestWatchdog(sf::WindowHandle window, float seconds);

private:
    EventScript m_script;
};
} // namespace testing_support
