/*
 * Reads back, through its own X connection, what the window system holds for one window. It gets
 * the window's legacy and UTF-8 titles, its size, whether equal min and max size hints pin it, the
 * Motif function and decoration flags, and the colour and alpha depth of its GLX visual.
 * property() wraps XGetWindowProperty and copies the result out before freeing Xlib's buffer.
 */
#include "WindowHints.hpp"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace testing_support
{
namespace
{
struct CloseDisplay
{
    // Lets unique_ptr close the connection on every exit, including the throws below.
    void operator()(Display* display) const { XCloseDisplay(display); }
};

/// The property's items as longs (format 32 comes back as longs) or bytes; empty when unset.
std::vector<unsigned char> property(Display* display, Window window, const char* name, Atom type, int& format,
                                    unsigned long& items)
{
    Atom actualType = None;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    items = 0;
    format = 0;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type, &actualType,
                           &format, &items, &after, &data) != Success ||
        data == nullptr)
        return {};
    // Xlib hands 32-bit items back as longs, which are wider on 64-bit platforms, so the copy
    // sizes units by that.
    const std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    std::vector<unsigned char> bytes(data, data + items * unit);
    XFree(data);
    return bytes;
}
} // namespace

WindowHints readWindowHints(sf::WindowHandle handle)
{
    // A connection separate from SFML's; X window ids are server-wide, so the handle is valid on
    // it.
    const std::unique_ptr<Display, CloseDisplay> connection(XOpenDisplay(nullptr));
    Display* display = connection.get();
    if (display == nullptr)
        throw std::runtime_error("cannot open the X display");
    const Window window = handle;
    WindowHints hints;

    char* name = nullptr;
    // XFetchName returns nonzero on success and allocates the title, which is freed after the
    // copy.
    if (XFetchName(display, window, &name) && name != nullptr)
    {
        hints.name = name;
        XFree(name);
    }
    int format = 0;
    unsigned long items = 0;
    const std::vector<unsigned char> netName =
        property(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), format, items);
    hints.netName.assign(netName.begin(), netName.end());

    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        throw std::runtime_error("no such window");
    hints.width = attributes.width;
    hints.height = attributes.height;

    XSizeHints size;
    long supplied = 0;
    // Fixed size only when both min and max are given and equal in each dimension.
    if (XGetWMNormalHints(display, window, &size, &supplied))
        hints.sizeFixed = (size.flags & PMinSize) && (size.flags & PMaxSize) && size.min_width == size.max_width &&
                          size.min_height == size.max_height;

    const std::vector<unsigned char> motif = property(display, window, "_MOTIF_WM_HINTS", AnyPropertyType, format, items);
    // The Motif hints are longs, with flags, functions and decorations first, so three items are
    // needed to read the second and third.
    if (format == 32 && items >= 3)
    {
        const long* values = reinterpret_cast<const long*>(motif.data());
        hints.motifFunctions = values[1];
        hints.motifDecorations = values[2];
    }

    XVisualInfo wanted;
    wanted.visualid = XVisualIDFromVisual(attributes.visual);
    int count = 0;
    XVisualInfo* visual = XGetVisualInfo(display, VisualIDMask, &wanted, &count);
    if (visual != nullptr)
    {
        // GLX_BUFFER_SIZE is the visual's total colour-buffer bits per pixel.
        glXGetConfig(display, visual, GLX_BUFFER_SIZE, &hints.bitsPerPixel);
        glXGetConfig(display, visual, GLX_ALPHA_SIZE, &hints.alphaBits);
        XFree(visual);
    }
    return hints;
}
} // namespace testing_support
