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
    , player(layout::character.path, 8, 4, 20.f)
    , balloons{{layout::balloons[0].path, 5, 1, 10.f},
               {layout::balloons[1].path, 5, 1, 10.f},
               {layout::balloons[2].path, 5, 1, 10.f},
               {layout::balloons[3].path, 5, 1, 10.f},
               {layout::balloons[4].path, 5, 1, 10.f}}
    , floor(layout::floor.path)
    , walls(layout::walls.path)
    , bookshelf(layout::bookshelf.path)
    , sofa(layout::sofa.path)
    , fountain(layout::fountain.path)
    , plant(layout::plant.path)
    , gnome(layout::gnome.path)
    , vase(layout::vase.path)
    , kitchen(layout::kitchen.path)
    , bed(layout::bed.path)
    , table(layout::table.path)
    , sink(layout::sink.path)
    , hose(layout::hose.path)
    , bathtub(layout::bathtub.path)
    , aquarium(layout::aquarium.path)
    , fridge(layout::fridge.path)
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
        {floor.sprite, layout::floor.placement},
        {walls.sprite, layout::walls.placement},
        {bookshelf.sprite, layout::bookshelf.placement},
        {table.sprite, layout::table.placement},
        {plant.sprite, layout::plant.placement},
        {bed.sprite, layout::bed.placement},
        {sofa.sprite, layout::sofa.placement},
        {kitchen.sprite, layout::kitchen.placement},
        {fountain.sprite, layout::fountain.placement},
        {vase.sprite, layout::vase.placement},
        {gnome.sprite, layout::gnome.placement},
        {sink.sprite, layout::sink.placement},
        {hose.sprite, layout::hose.placement},
        {bathtub.sprite, layout::bathtub.placement},
        {aquarium.sprite, layout::aquarium.placement},
        {fridge.sprite, layout::fridge.placement},
    };
    for (const PlacedSprite& piece : house)
        place(piece.sprite, piece.placement);
    for (int k = 0; k < 5; ++k)
        place(balloons[k].sprite, layout::balloons[k].placement);
    // The character's place halves the size as integers before converting to float.
    place(player.sprite, {layout::character.placement.scaleX, layout::character.placement.scaleY,
                          static_cast<float>(width / 2), static_cast<float>(height / 2)});

    waterDrip.sound.setPosition(1210.f, 0.f, 480.f);
    waterDrip.sound.setRelativeToListener(true);
    waterDrip.sound.setMinDistance(200.f);
    waterDrip.sound.setAttenuation(5.f);
    waterDrip.sound.setLoop(true);
    gameMusic.music.setLoop(true);
    gameMusic.music.setVolume(volumes::gameMusic);

    for (int n = 1; n <= toolPictureCount; ++n)
    {
        toolTextures[n - 1].loadFromFile(toolPicturePath(n));
        toolSprites[n - 1].setTexture(toolTextures[n - 1], false);
    }
    for (int slot = 0; slot < toolSlotCount; ++slot)
        place(toolSprites[toolsInPlay[slot]], layout::tools[slot]);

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
