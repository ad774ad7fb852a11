/*
 * Builds X events by hand and queues them on one window through a private Xlib connection, and
 * runs scripts of such events from a thread. Each sender method fills one event for the target
 * window, stamps it from a per-sender counter, and sends it with an empty event mask. EventScript
 * starts a thread that makes its own sender and runs the script. Its destructor sets a cancel flag
 * under the mutex, wakes every wait and joins, so a script must return once a wait reports false.
 */
#include "XEventSender.hpp"

#include <X11/Xlib.h>

#include <chrono>
#include <stdexcept>

namespace testing_support
{
namespace
{
Display* openDisplay()
{
    // A null name lets the DISPLAY environment variable pick the server.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        throw std::runtime_error("cannot open the X display");
    return display;
}
} // namespace

// openDisplay throws before the object exists, so the destructor never sees a null connection.
XEventSender::XEventSender(sf::WindowHandle window)
    : m_display(openDisplay())
    , m_window(window)
    , m_time(1)
{
}

XEventSender::~XEventSender()
{
    XCloseDisplay(m_display);
}

void XEventSender::closeRequest()
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // Format 32 makes data.l the payload; the protocol atom goes in the first word, under the
    // WM_PROTOCOLS message type.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, m_window, False, NoEventMask, &event);
}

void XEventSender::keyPress(const std::string& keysym)
{
    key(KeyPress, keysym);
}

void XEventSender::keyRelease(const std::string& keysym)
{
    key(KeyRelease, keysym);
}

void XEventSender::key(int type, const std::string& keysym)
{
    const KeySym symbol = XStringToKeysym(keysym.c_str());
    // An unknown name (NoSymbol) and a keysym with no key on this keyboard both end as code 0, so
    // one check covers both; a misspelt "Retrun" throws.
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(m_display, symbol);
    if (code == 0)
        throw std::runtime_error("no key on this server's keyboard gives the keysym " + keysym);

    XEvent event = {};
    event.xkey.type = type;
    event.xkey.display = m_display;
    event.xkey.window = m_window;
    event.xkey.root = DefaultRootWindow(m_display);
    // The counter starts at 1 and rises by one per event: a release at 5 and the next press at 6
    // never share a time, so they are not taken for autorepeat.
    event.xkey.time = m_time++;
    event.xkey.keycode = code;
    event.xkey.same_screen = True;
    // NoEventMask: the event goes to the client that created the window, the game.
    XSendEvent(m_display, m_window, False, NoEventMask, &event);
}

void XEventSender::buttonPress(unsigned int button, int x, int y)
{
    // The parameter `button` hides the member function, so the call needs `this->`.
    this->button(ButtonPress, button, x, y);
}

void XEventSender::buttonRelease(unsigned int button, int x, int y)
{
    this->button(ButtonRelease, button, x, y);
}

void XEventSender::button(int type, unsigned int button, int x, int y)
{
    XEvent event = {};
    event.xbutton.type = type;
    event.xbutton.display = m_display;
    event.xbutton.window = m_window;
    event.xbutton.root = DefaultRootWindow(m_display);
    event.xbutton.time = m_time++;
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.button = button;
    event.xbutton.same_screen = True;
    XSendEvent(m_display, m_window, False, NoEventMask, &event);
}

void XEventSender::pointerMotion(int x, int y)
{
    XEvent event = {};
    event.xmotion.type = MotionNotify;
    event.xmotion.display = m_display;
    event.xmotion.window = m_window;
    event.xmotion.root = DefaultRootWindow(m_display);
    event.xmotion.time = m_time++;
    event.xmotion.x = x;
    event.xmotion.y = y;
    event.xmotion.is_hint = NotifyNormal;
    event.xmotion.same_screen = True;
    XSendEvent(m_display, m_window, False, NoEventMask, &event);
}

void XEventSender::pointerEnter()
{
    crossing(EnterNotify);
}

void XEventSender::pointerLeave()
{
    crossing(LeaveNotify);
}

void XEventSender::crossing(int type)
{
    XEvent event = {};
    event.xcrossing.type = type;
    event.xcrossing.display = m_display;
    event.xcrossing.window = m_window;
    event.xcrossing.root = DefaultRootWindow(m_display);
    event.xcrossing.time = m_time++;
    event.xcrossing.mode = NotifyNormal;
    event.xcrossing.detail = NotifyAncestor;
    event.xcrossing.same_screen = True;
    XSendEvent(m_display, m_window, False, NoEventMask, &event);
}

void XEventSender::focusOut()
{
    focus(FocusOut);
}

void XEventSender::focusIn()
{
    focus(FocusIn);
}

void XEventSender::focus(int type)
{
    XEvent event = {};
    event.xfocus.type = type;
    event.xfocus.display = m_display;
    // Focus events carry no timestamp, so the counter is not advanced here.
    event.xfocus.window = m_window;
    event.xfocus.mode = NotifyNormal;
    event.xfocus.detail = NotifyAncestor;
    XSendEvent(m_display, m_window, False, NoEventMask, &event);
}

void XEventSender::configure(int width, int height)
{
    XEvent event = {};
    event.xconfigure.type = ConfigureNotify;
    event.xconfigure.display = m_display;
    // Both fields name the window itself, so the event reads as a change of this window's own
    // geometry.
    event.xconfigure.event = m_window;
    event.xconfigure.window = m_window;
    event.xconfigure.width = width;
    event.xconfigure.height = height;
    XSendEvent(m_display, m_window, False, NoEventMask, &event);
}

void XEventSender::sync()
{
    // False keeps any queued incoming events; only the round trip to the server matters here.
    XSync(m_display, False);
}

EventScript::Waits::Waits(EventScript& script)
    : m_script(script)
{
}

bool EventScript::Waits::seconds(float seconds) const
{
    std::unique_lock<std::mutex> lock(m_script.m_mutex);
    // wait_for returns the predicate's value. A cancel that arrives before or during the wait
    // yields true, which is negated to false. A full timeout yields false, negated to true.
    return !m_script.m_wake.wait_for(lock, std::chrono::duration<float>(seconds),
                                     [this] { return m_script.m_cancelled; });
}

bool EventScript::Waits::until(const std::function<bool()>& happened) const
{
    // The deadline is fixed once. After 20 s the loop stops and returns true, as if the moment had
    // come.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!happened() && std::chrono::steady_clock::now() < giveUp)
        if (!seconds(0.01f))
            return false;
    return true;
}

EventScript::EventScript(sf::WindowHandle window, Script script)
    : m_cancelled(false)
{
    // The sender is made on the thread that uses it: Xlib connections are not shared across threads here.
    m_thread = std::thread([this, window, script = std::move(script)] {
        XEventSender events(window);
        // Everything the waits touch is built before the thread starts: m_cancelled in the
        // initializer list, and the mutex and condition variable by declaration order.
        script(events, Waits(*this));
    });
}

EventScript::~EventScript()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // The flag is set under the lock, so a wait cannot check it and then sleep through the
        // notify that follows.
        m_cancelled = true;
    }
    m_wake.notify_all();
    // Once the join returns, the script, its sender and its connection are gone, which is why the
    // window must outlive this object.
    m_thread.join();
}

CloseRequestWatchdog::CloseRequestWatchdog(sf::WindowHandle window, float seconds)
    : m_script(window, [seconds](XEventSender& events, const EventScript::Waits& wait) {
        // A wait cut short by destruction skips the request, so a watchdog destroyed in time sends
        // nothing.
        if (!wait.seconds(seconds))
            return;
        events.closeRequest();
        // The sync makes the request reach the server before the thread ends and the sender closes
        // its connection.
        events.sync();
    })
{
}
} // namespace testing_support
