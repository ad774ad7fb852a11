#include "Game.hpp"
#include "Platform.hpp"

#include <cstdio>

int main()
{
    // SFML aborts the process when it cannot open a display: say why before it can.
    if (!Platform::canOpenDisplay())
    {
        std::fputs("Velmora: no display could be opened (DISPLAY is unset or names no running X server); "
                   "the game needs a graphical session.\n",
                   stderr);
        return 1;
    }
    Platform::useSilentAudioWithoutDevice();
    {
        Game game;
        game.run();
    }
    return 0;
}
