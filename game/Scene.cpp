// Construction and teardown of the scene.
#include "Scene.hpp"

#include "Layout.hpp"
#include "Numbering.hpp"
#include "Volumes.hpp"

#include <SFML/Window/VideoMode.hpp>

namespace
{
/// Scale before position, as the layout gives them.
void place(sf::Sprite& sprite, const Placement& placement)
{
    sprite.setScale(placement.scaleX, placement.scaleY);
    sprite.setPosition(placement.x, placement.y);
}

struct PlacedSprite
{
    sf::Sprite& sprite;
    const Placement& placement;
};
} // namespace

Scene::Scene(int width_, int height_)
    : window(sf::VideoMode(static_cast<unsigned int>(width_), static_cast<unsigned int>(height_), 32), "Velmora")
    , carriedTools(3)
    , player(Layout::character.path, 8, 4, 20.f)
    , balloons{{Layout::balloons[0].path, 5, 1, 10.f},
               {Layout::balloons[1].path, 5, 1, 10.f},
               {Layout::balloons[2].path, 5, 1, 10.f},
               {Layout::balloons[3].path, 5, 1, 10.f},
               {Layout::balloons[4].path, 5, 1, 10.f}}
    , floor(Layout::floor.path)
    , walls(Layout::walls.path)
    , bookshelf(Layout::bookshelf.path)
    , sofa(Layout::sofa.path)
    , fountain(Layout::fountain.path)
    , plant(Layout::plant.path)
    , gnome(Layout::gnome.path)
    , vase(Layout::vase.path)
    , kitchen(Layout::kitchen.path)
    , bed(Layout::bed.path)
    , table(Layout::table.path)
    , sink(Layout::sink.path)
    , hose(Layout::hose.path)
    , bathtub(Layout::bathtub.path)
    , aquarium(Layout::aquarium.path)
    , fridge(Layout::fridge.path)
    , shadow("src/Images/shadow.png")
    , menuMusic("src/Music/Zarrow_and_friends.ogg", 1)
    , gameMusic("src/Music/Morning.ogg", 1)
    , waterDrip("src/SoundEffects/amb_waterdrip_1.ogg", 0)
    , footsteps("src/SoundEffects/passos.wav", 0)
    , width(width_)
    , height(height_)
    , lastStepFrame(0)
    , lastDirection(NoDirection)
    , collected{false, false, false, false, false}
{
    const PlacedSprite house[] = {
        {floor.sprite, Layout::floor.placement},
        {walls.sprite, Layout::walls.placement},
        {bookshelf.sprite, Layout::bookshelf.placement},
        {table.sprite, Layout::table.placement},
        {plant.sprite, Layout::plant.placement},
        {bed.sprite, Layout::bed.placement},
        {sofa.sprite, Layout::sofa.placement},
        {kitchen.sprite, Layout::kitchen.placement},
        {fountain.sprite, Layout::fountain.placement},
        {vase.sprite, Layout::vase.placement},
        {gnome.sprite, Layout::gnome.placement},
        {sink.sprite, Layout::sink.placement},
        {hose.sprite, Layout::hose.placement},
        {bathtub.sprite, Layout::bathtub.placement},
        {aquarium.sprite, Layout::aquarium.placement},
        {fridge.sprite, Layout::fridge.placement},
    };
    for (const PlacedSprite& piece : house)
        place(piece.sprite, piece.placement);
    for (int k = 0; k < 5; ++k)
        place(balloons[k].sprite, Layout::balloons[k].placement);
    // The character's place halves the size as integers before converting to float.
    place(player.sprite, {Layout::character.placement.scaleX, Layout::character.placement.scaleY,
                          static_cast<float>(width / 2), static_cast<float>(height / 2)});

    waterDrip.sound.setPosition(1210.f, 0.f, 480.f);
    waterDrip.sound.setRelativeToListener(true);
    waterDrip.sound.setMinDistance(200.f);
    waterDrip.sound.setAttenuation(5.f);
    waterDrip.sound.setLoop(true);
    gameMusic.music.setLoop(true);
    gameMusic.music.setVolume(Volumes::gameMusic);

    for (int n = 1; n <= toolPictureCount; ++n)
    {
        toolTextures[n - 1].loadFromFile(toolPicturePath(n));
        toolSprites[n - 1].setTexture(toolTextures[n - 1], false);
    }
    for (int slot = 0; slot < toolSlotCount; ++slot)
        place(toolSprites[toolsInPlay[slot]], Layout::tools[slot]);

    font.loadFromFile("src/Fonts/Pixel Emulator.otf");
}

Scene::~Scene()
{
}

int Scene::getWidth() const
{
    return width;
}

int Scene::getHeight() const
{
    return height;
}
