// Construction and teardown of the scene.
#include "Scene.hpp"

#include "toString.hpp"

#include <SFML/Window/VideoMode.hpp>

namespace
{
struct Placement
{
    sf::Sprite& sprite;
    sf::Vector2f scale;
    sf::Vector2f position;
};

void place(const Placement& placement)
{
    // Scale before position, as the layout was drawn.
    placement.sprite.setScale(placement.scale);
    placement.sprite.setPosition(placement.position);
}
} // namespace

Scene::Scene(int width_, int height_)
    : window(sf::VideoMode(static_cast<unsigned int>(width_), static_cast<unsigned int>(height_), 32), "Velmora")
    , carriedTools(3)
    , player("src/Images/chara_original.png", 8, 4, 20.f)
    , balloons{{"src/Images/lista_balao2.png", 5, 1, 10.f},
               {"src/Images/lista_balao2.png", 5, 1, 10.f},
               {"src/Images/lista_balao.png", 5, 1, 10.f},
               {"src/Images/lista_balao.png", 5, 1, 10.f},
               {"src/Images/lista_balao.png", 5, 1, 10.f}}
    , floor("src/Images/cenario/piso.png")
    , walls("src/Images/cenario/divisa_paredes.png")
    , bookshelf("src/Images/cenario/estante_livros.png")
    , sofa("src/Images/cenario/sofa.png")
    , fountain("src/Images/cenario/chafariz.png")
    , plant("src/Images/cenario/planta.png")
    , gnome("src/Images/cenario/gnomo.png")
    , vase("src/Images/cenario/vaso.png")
    , kitchen("src/Images/cenario/cozinha.png")
    , bed("src/Images/cenario/cama.png")
    , table("src/Images/cenario/mesa.png")
    , sink("src/Images/cenario/pia.png")
    , hose("src/Images/cenario/mangueira.png")
    , bathtub("src/Images/cenario/banheira.png")
    , aquarium("src/Images/cenario/aquario.png")
    , fridge("src/Images/cenario/geladeira.png")
    , shadow("src/Images/shadow.png")
    , menuMusic("src/Music/Zarrow_and_friends.ogg", 1)
    , gameMusic("src/Music/Morning.ogg", 1)
    , waterDrip("src/SoundEffects/amb_waterdrip_1.ogg", 0)
    , footsteps("src/SoundEffects/passos.wav", 0)
    , width(width_)
    , height(height_)
    , lastStepFrame(0)
    , lastDirection(4)
    , collected{false, false, false, false, false}
{
    // The character's place halves the size as integers before converting to float.
    const sf::Vector2f centre(static_cast<float>(width / 2), static_cast<float>(height / 2));
    const Placement layout[] = {
        {floor.sprite, {1.f, 1.f}, {0.f, 0.f}},
        {walls.sprite, {1.f, 1.f}, {0.f, 0.f}},
        {bookshelf.sprite, {15.f, 15.f}, {495.f, 10.f}},
        {table.sprite, {10.f, 10.f}, {255.f, 360.f}},
        {plant.sprite, {2.f, 2.f}, {725.f, 380.f}},
        {bed.sprite, {10.f, 12.f}, {950.f, 500.f}},
        {sofa.sprite, {10.f, 10.f}, {935.f, 60.f}},
        {kitchen.sprite, {8.f, 8.f}, {10.f, 310.f}},
        {fountain.sprite, {10.f, 10.f}, {10.f, 630.f}},
        {vase.sprite, {8.f, 8.f}, {10.f, 110.f}},
        {gnome.sprite, {10.f, 10.f}, {420.f, 690.f}},
        {sink.sprite, {10.f, 10.f}, {300.f, 10.f}},
        {hose.sprite, {10.f, 10.f}, {160.f, 670.f}},
        {bathtub.sprite, {10.f, 10.f}, {80.f, 10.f}},
        {aquarium.sprite, {15.f, 15.f}, {1210.f, 480.f}},
        {fridge.sprite, {15.f, 10.f}, {945.f, 230.f}},
        {balloons[0].sprite, {-2.f, 2.f}, {1270.f, 460.f}},
        {balloons[1].sprite, {2.f, 2.f}, {40.f, 630.f}},
        {balloons[2].sprite, {2.f, 2.f}, {150.f, 670.f}},
        {balloons[3].sprite, {2.f, -2.f}, {80.f, 100.f}},
        {balloons[4].sprite, {-2.f, -2.f}, {380.f, 70.f}},
        {player.sprite, {1.5f, 1.5f}, centre},
    };
    for (const Placement& placement : layout)
        place(placement);

    waterDrip.sound.setPosition(1210.f, 0.f, 480.f);
    waterDrip.sound.setRelativeToListener(true);
    waterDrip.sound.setMinDistance(200.f);
    waterDrip.sound.setAttenuation(5.f);
    waterDrip.sound.setLoop(true);
    gameMusic.music.setLoop(true);
    gameMusic.music.setVolume(10.f);

    for (int n = 1; n <= 11; ++n)
    {
        toolTextures[n - 1].loadFromFile("src/Images/Ferramentas/ferramenta" + toString(n) + ".png");
        toolSprites[n - 1].setTexture(toolTextures[n - 1], false);
    }

    const Placement toolLayout[] = {
        {toolSprites[0], {3.f, 3.f}, {1200.f, 50.f}},
        {toolSprites[2], {3.f, 3.f}, {20.f, 40.f}},
        {toolSprites[7], {2.5f, 2.5f}, {70.f, 480.f}},
        {toolSprites[8], {3.f, 3.f}, {300.f, 600.f}},
        {toolSprites[10], {3.f, 3.f}, {1200.f, 700.f}},
    };
    for (const Placement& placement : toolLayout)
        place(placement);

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
