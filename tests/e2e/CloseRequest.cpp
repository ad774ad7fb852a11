// Asks one X window to close the way a window manager's close button does: a
// WM_DELETE_WINDOW client message. xdotool has no such command, and with no
// window manager running nothing else would send one.
#include "XEventSender.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <window id>\n", argv[0]);
        return 2;
    }
    try
    {
        testing_support::XEventSender sender(std::strtoul(argv[1], nullptr, 0));
        sender.closeRequest();
        sender.sync();
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
