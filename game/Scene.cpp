// Construction and teardown of the scene.
#include "Scene.hpp"

#include "Layout.hpp"
#include "Numbering.hpp"
#include "Sounds.hpp"

#include <SFML/Window/VideoMode.hpp>

#include <iterator>

namespace
{
/// The table holds the layout's floor, walls and furniture, each once, in the layout's order.
constexpr bool houseMatchesTheLayout()
{
    // The size check runs first so the index loops below stay in range: the table needs two
    // entries more than the layout's furniture list, with the floor at 0 and the walls at 1.
    if (std::size(housePieces) != 2 + std::size(Layout::furniture) || housePieces[0].picture != &Layout::floor ||
        housePieces[1].picture != &Layout::walls)
        return false;
    // Entry k + 2 must point at the layout's furniture[k], so the table follows the layout's order
    // one for one.
    for (std::size_t k = 0; k < std::size(Layout::furniture); ++k)
        if (housePieces[k + 2].picture != Layout::furniture[k])
            return false;
    // Each pair is compared once, with b starting after a; a member listed twice would let one
    // piece stand in for another and fails here.
    for (std::size_t a = 0; a < std::size(housePieces); ++a)
        for (std::size_t b = a + 1; b < std::size(housePieces); ++b)
            if (housePieces[a].member == housePieces[b].member)
                return false;
    return true;
}
// Evaluated while compiling, so a table that drifts from the layout stops the build instead of
// misplacing a sprite.
static_assert(houseMatchesTheLayout(), "the scene's house must list the layout's floor, walls and furniture once each");

// Only the game music's volume is set; the others keep SFML's default.
static_assert(Sounds::titleMusic.volume == 100.f && Sounds::waterDrip.volume == 100.f &&
                  Sounds::footstep.volume == 100.f,
              "the scene leaves the title music, the drip and the footsteps at SFML's default volume");

// A member missing from the table makes housePiece throw std::logic_error at run time, so each
// house initialiser below relies on its member being listed.
const char* pathOf(TexturedSprite Scene::*member)
{
    return housePiece(member).picture->path;
}

/// Scale before position, as the layout gives them.
void place(sf::Sprite& sprite, const Placement& placement)
{
    sprite.setScale(placement.scaleX, placement.scaleY);
    sprite.setPosition(placement.x, placement.y);
}

// One grid shared by all five balloons keeps their initialisers short; each balloon differs only
// in its path.
constexpr SheetGrid balloon = Layout::balloonSheet;
} // namespace

// Members are built in their order of declaration in Scene.hpp, not the order written here;
// carriedTools is built from the count of carried-tool offsets, the same bound drawCarriedTools
// stops at, and collected starts with no tool picked up.
Scene::Scene(int width_, int height_)
    : window(sf::VideoMode(static_cast<unsigned int>(width_), static_cast<unsigned int>(height_), 32), "Velmora")
    , carriedTools(static_cast<int>(std::size(Layout::carriedToolOffsets)))
    , player(Layout::character.path, Layout::characterSheet.columns, Layout::characterSheet.rows,
             Layout::characterSheet.framesPerSecond)
    , balloons{{Layout::balloons[0].path, balloon.columns, balloon.rows, balloon.framesPerSecond},
               {Layout::balloons[1].path, balloon.columns, balloon.rows, balloon.framesPerSecond},
               {Layout::balloons[2].path, balloon.columns, balloon.rows, balloon.framesPerSecond},
               {Layout::balloons[3].path, balloon.columns, balloon.rows, balloon.framesPerSecond},
               {Layout::balloons[4].path, balloon.columns, balloon.rows, balloon.framesPerSecond}}
    , floor(pathOf(&Scene::floor))
    , walls(pathOf(&Scene::walls))
    , bookshelf(pathOf(&Scene::bookshelf))
    , sofa(pathOf(&Scene::sofa))
    , fountain(pathOf(&Scene::fountain))
    , plant(pathOf(&Scene::plant))
    , gnome(pathOf(&Scene::gnome))
    , vase(pathOf(&Scene::vase))
    , kitchen(pathOf(&Scene::kitchen))
    , bed(pathOf(&Scene::bed))
    , table(pathOf(&Scene::table))
    , sink(pathOf(&Scene::sink))
    , hose(pathOf(&Scene::hose))
    , bathtub(pathOf(&Scene::bathtub))
    , aquarium(pathOf(&Scene::aquarium))
    , fridge(pathOf(&Scene::fridge))
    , shadow(Layout::shadowPath)
    , menuMusic(Sounds::titleMusic.path, 1)
    , gameMusic(Sounds::gameMusic.path, 1)
    , waterDrip(Sounds::waterDrip.path, 0)
    , footsteps(Sounds::footstep.path, 0)
    , width(width_)
    , height(height_)
    , lastStepFrame(0)
    , lastDirection(NoDirection)
    , collected{false, false, false, false, false}
{
    // The member pointer in each table entry reaches the scene's own sprite, so floor, walls and
    // furniture all take their layout placement from this one loop.
    for (const HousePiece& piece : housePieces)
        place((this->*piece.member).sprite, piece.picture->placement);
    // Balloon k takes Layout::balloons[k]'s placement; the balloons array is sized by
    // std::size(Layout::balloons), so k stays in range.
    for (std::size_t k = 0; k < std::size(balloons); ++k)
        place(balloons[k].sprite, Layout::balloons[k].placement);
    // The character keeps the layout's scale but stands at a point computed from the window size,
    // not at its layout x and y.
    const Point centre = Layout::characterPlace(width, height);
    place(player.sprite, {Layout::character.placement.scaleX, Layout::character.placement.scaleY, centre.x, centre.y});

    // The drip sits in the x-z plane with height 0; moveWorld replaces this position on the first
    // scroll.
    waterDrip.sound.setPosition(Sounds::dripStart.x, 0.f, Sounds::dripStart.y);
    waterDrip.sound.setRelativeToListener(true);
    waterDrip.sound.setMinDistance(Sounds::dripMinimumDistance);
    waterDrip.sound.setAttenuation(Sounds::dripAttenuation);
    // Only the drip and the game music loop; the title music and the footsteps play once per
    // play() call.
    waterDrip.sound.setLoop(true);
    gameMusic.music.setLoop(true);
    gameMusic.music.setVolume(Sounds::gameMusic.volume);

    // Picture numbers 1 to 11 map to array slots 0 to 10.
    for (int n = 1; n <= toolPictureCount; ++n)
    {
        toolTextures[n - 1].loadFromFile(toolPicturePath(n));
        toolSprites[n - 1].setTexture(toolTextures[n - 1], false);
    }
    // Only the five tools in play get a layout placement; the other six sprites are never drawn by
    // render.
    for (int slot = 0; slot < toolSlotCount; ++slot)
        place(toolSprites[toolsInPlay[slot]], Layout::tools[slot]);

    font.loadFromFile(Layout::fontPath);
}

// Nothing is released by hand; the window, declared first, is destroyed last.
Scene::~Scene()
{
}

// Returns the size given to the constructor, not the window's current size.
int Scene::getWidth() const
{
    return width;
}

int Scene::getHeight() const
{
    return height;
}
