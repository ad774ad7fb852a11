#pragma once

#include <SFML/Window/WindowHandle.hpp>

#include <string>

namespace testing_support
{
/// What a window has told the X server and the window manager, read back from
/// the server over a connection of the test's own.
struct WindowHints
{
    std::string name;    ///< WM_NAME
    std::string netName; ///< _NET_WM_NAME, in UTF-8
    int width = 0;       ///< size on the server, in pixels
    int height = 0;
    bool sizeFixed = false;       ///< WM_NORMAL_HINTS pin the smallest and largest size to one
    long motifFunctions = -1;     ///< _MOTIF_WM_HINTS: what the window manager may do with it; -1 unset
    long motifDecorations = -1;   ///< _MOTIF_WM_HINTS: what it draws around it; -1 unset
    int bitsPerPixel = 0;         ///< of the window's GL visual, alpha included
    int alphaBits = 0;
};

/// Reads the hints of `window`; throws std::runtime_error without a display.
WindowHints readWindowHints(sf::WindowHandle window);

/// The bits of _MOTIF_WM_HINTS that SFML sets from a window's style.
namespace Motif
{
constexpr long resize = 1L << 1;
constexpr long move = 1L << 2;
constexpr long minimize = 1L << 3;
constexpr long maximize = 1L << 4;
constexpr long close = 1L << 5;

constexpr long border = 1L << 1;
constexpr long resizeHandles = 1L << 2;
constexpr long title = 1L << 3;
constexpr long menu = 1L << 4;
constexpr long minimizeButton = 1L << 5;
constexpr long maximizeButton = 1L << 6;
} // namespace Motif
} // namespace testing_support
