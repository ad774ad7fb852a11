#pragma once

/// Checks of the machine that the entry function makes before the game builds
/// its window and its sounds, where SFML reaches the display through X11 (Linux
/// and the BSDs); elsewhere they do nothing.
namespace Platform
{
/// True when an X display can be opened (DISPLAY names a running X server); the connection is closed again.
bool canOpenDisplay();

/// Sends OpenAL to its null (silent) driver when the default sound device cannot be opened and
/// ALSOFT_DRIVERS names no driver; call it before any audio object of SFML's exists.
void useSilentAudioWithoutDevice();
} // namespace Platform
