/*
 * Tests what the Scene constructor sets up: each object's scale and position, the sound settings,
 * the start state, the window's hints and pixel format, which file each object reads, and a build
 * with no files at all. Scene objects are built inside Pinned and read files by paths relative to
 * the working directory, so each test first enters a folder with ScopedWorkingDirectory.
 * SceneConstruction runs every case twice, from the source root and from an empty temporary
 * folder. SceneFiles instead writes pictures whose sizes all differ and tones whose lengths all
 * differ, so each object's size or duration shows which file it read.
 */
#include "AssetTree.hpp"
#include "Scene.hpp"
#include "SceneFixture.hpp"
#include "Files.hpp"
#include "Pinned.hpp"
#include "Printers.hpp"
#include "WindowHints.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/System/Vector3.hpp>
#include <SFML/Window/ContextSettings.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using testing_support::AssetTree;
using testing_support::committedTreeExists;
using testing_support::touchTool;
using testing_support::treeName;
using testing_support::Pinned;
using testing_support::ScopedWorkingDirectory;
using testing_support::TempDir;

/// Runs each case once from the repository root and once from an empty folder:
/// the layout, the sounds and the start state must not depend on what loaded.
class SceneConstruction : public ::testing::TestWithParam<AssetTree>
{
protected:
    void SetUp() override
    {
        // Committed runs enter the source root; Missing runs enter the empty folder held by
        // m_empty.
        if (GetParam() == AssetTree::Committed)
        {
            // Fails before entering the folder, so the later expectations never run against a tree
            // that is not there.
            ASSERT_TRUE(committedTreeExists()) << "no asset tree under " << testing_support::sourceRoot() / "src";
            m_inside.emplace(testing_support::sourceRoot());
        }
        else
        {
            m_inside.emplace(m_empty.path());
        }
    }

private:
    // Created for every run, including committed ones that never enter it.
    TempDir m_empty;
    std::optional<ScopedWorkingDirectory> m_inside; // left before m_empty goes
};

// Holds a reference to the sprite, so a Placed must not outlive the scene it was built from.
struct Placed
{
    const char* name;
    const sf::Sprite& sprite;
    sf::Vector2f scale;
    sf::Vector2f position;
};

TEST_P(SceneConstruction, PlacesEveryObjectAtItsScaleAndPosition)
{
    // 1240 by 720 puts the character at half the window size, (620, 360).
    const Pinned<Scene> built(1240, 720);
    const Scene& scene = *built;
    const Placed layout[] = {
        {"floor", scene.floor.sprite, {1.f, 1.f}, {0.f, 0.f}},
        {"walls", scene.walls.sprite, {1.f, 1.f}, {0.f, 0.f}},
        {"bookshelf", scene.bookshelf.sprite, {15.f, 15.f}, {495.f, 10.f}},
        {"table", scene.table.sprite, {10.f, 10.f}, {255.f, 360.f}},
        {"plant", scene.plant.sprite, {2.f, 2.f}, {725.f, 380.f}},
        {"bed", scene.bed.sprite, {10.f, 12.f}, {950.f, 500.f}},
        {"sofa", scene.sofa.sprite, {10.f, 10.f}, {935.f, 60.f}},
        {"kitchen", scene.kitchen.sprite, {8.f, 8.f}, {10.f, 310.f}},
        {"fountain", scene.fountain.sprite, {10.f, 10.f}, {10.f, 630.f}},
        {"vase", scene.vase.sprite, {8.f, 8.f}, {10.f, 110.f}},
        {"gnome", scene.gnome.sprite, {10.f, 10.f}, {420.f, 690.f}},
        {"sink", scene.sink.sprite, {10.f, 10.f}, {300.f, 10.f}},
        {"hose", scene.hose.sprite, {10.f, 10.f}, {160.f, 670.f}},
        {"bathtub", scene.bathtub.sprite, {10.f, 10.f}, {80.f, 10.f}},
        {"aquarium", scene.aquarium.sprite, {15.f, 15.f}, {1210.f, 480.f}},
        {"fridge", scene.fridge.sprite, {15.f, 10.f}, {945.f, 230.f}},
        {"shadow", scene.shadow.sprite, {1.f, 1.f}, {0.f, 0.f}},
        {"balloons[0]", scene.balloons[0].sprite, {-2.f, 2.f}, {1270.f, 460.f}},
        {"balloons[1]", scene.balloons[1].sprite, {2.f, 2.f}, {40.f, 630.f}},
        {"balloons[2]", scene.balloons[2].sprite, {2.f, 2.f}, {150.f, 670.f}},
        {"balloons[3]", scene.balloons[3].sprite, {2.f, -2.f}, {80.f, 100.f}},
        {"balloons[4]", scene.balloons[4].sprite, {-2.f, -2.f}, {380.f, 70.f}},
        {"player", scene.player.sprite, {1.5f, 1.5f}, {620.f, 360.f}},
        {"toolSprites[0]", scene.toolSprites[0], {3.f, 3.f}, {1200.f, 50.f}},
        {"toolSprites[2]", scene.toolSprites[2], {3.f, 3.f}, {20.f, 40.f}},
        {"toolSprites[7]", scene.toolSprites[7], {2.5f, 2.5f}, {70.f, 480.f}},
        {"toolSprites[8]", scene.toolSprites[8], {3.f, 3.f}, {300.f, 600.f}},
        {"toolSprites[10]", scene.toolSprites[10], {3.f, 3.f}, {1200.f, 700.f}},
        // The six tools out of play are never placed.
        {"toolSprites[1]", scene.toolSprites[1], {1.f, 1.f}, {0.f, 0.f}},
        {"toolSprites[3]", scene.toolSprites[3], {1.f, 1.f}, {0.f, 0.f}},
        {"toolSprites[4]", scene.toolSprites[4], {1.f, 1.f}, {0.f, 0.f}},
        {"toolSprites[5]", scene.toolSprites[5], {1.f, 1.f}, {0.f, 0.f}},
        {"toolSprites[6]", scene.toolSprites[6], {1.f, 1.f}, {0.f, 0.f}},
        {"toolSprites[9]", scene.toolSprites[9], {1.f, 1.f}, {0.f, 0.f}},
    };
    for (const Placed& placed : layout)
    {
        SCOPED_TRACE(placed.name);
        EXPECT_EQ(placed.sprite.getScale(), placed.scale);
        EXPECT_EQ(placed.sprite.getPosition(), placed.position);
        // Origin and rotation are expected at their defaults, so every position is the sprite's
        // reference corner with no offset.
        EXPECT_EQ(placed.sprite.getOrigin(), sf::Vector2f(0.f, 0.f));
        EXPECT_EQ(placed.sprite.getRotation(), 0.f);
    }
}

TEST_P(SceneConstruction, HalvesAnOddWindowSizeAsIntegersForTheCharacter)
{
    // With 1241 and 721, integer halving gives 620 and 360, the same as the even size; a float
    // half would give 620.5 and 360.5.
    const Pinned<Scene> scene(1241, 721);
    EXPECT_EQ(scene->player.sprite.getPosition(), sf::Vector2f(620.f, 360.f));
    EXPECT_EQ(scene->player.sprite.getScale(), sf::Vector2f(1.5f, 1.5f));
    EXPECT_EQ(scene->getWidth(), 1241);
    EXPECT_EQ(scene->getHeight(), 721);
    EXPECT_TRUE(scene->window.isOpen());
    EXPECT_EQ(scene->window.getSize(), sf::Vector2u(1241, 721));
}

TEST_P(SceneConstruction, SetsUpTheDripAndTheGameMusicAndLeavesTheRestAtDefaults)
{
    const Pinned<Scene> scene(1240, 720);

    const sf::Sound& drip = scene->waterDrip.sound;
    const sf::Vector3f dripAt = drip.getPosition();
    // The drip's x and z, 1210 and 480, match the aquarium's position, with the house's vertical
    // axis placed on z.
    EXPECT_FLOAT_EQ(dripAt.x, 1210.f);
    EXPECT_FLOAT_EQ(dripAt.y, 0.f);
    EXPECT_FLOAT_EQ(dripAt.z, 480.f);
    // Relative to the listener, with minimum distance 200 and attenuation 5; looped so it plays
    // until stopped.
    EXPECT_TRUE(drip.isRelativeToListener());
    EXPECT_FLOAT_EQ(drip.getMinDistance(), 200.f);
    EXPECT_FLOAT_EQ(drip.getAttenuation(), 5.f);
    EXPECT_TRUE(drip.getLoop());

    EXPECT_TRUE(scene->gameMusic.music.getLoop());
    EXPECT_FLOAT_EQ(scene->gameMusic.music.getVolume(), 10.f);

    // Once started, the title music ends by itself, and one footstep is one footstep.
    EXPECT_FALSE(scene->menuMusic.music.getLoop());
    EXPECT_FLOAT_EQ(scene->menuMusic.music.getVolume(), 100.f);
    // The footsteps keep SFML's sound defaults: no loop, absolute position, minimum distance 1,
    // attenuation 1.
    EXPECT_FALSE(scene->footsteps.sound.getLoop());
    EXPECT_FALSE(scene->footsteps.sound.isRelativeToListener());
    EXPECT_FLOAT_EQ(scene->footsteps.sound.getMinDistance(), 1.f);
    EXPECT_FLOAT_EQ(scene->footsteps.sound.getAttenuation(), 1.f);
}

TEST_P(SceneConstruction, StartsWithAnOpenWindowNothingCarriedAndNoDirection)
{
    const Pinned<Scene> scene(1240, 720);

    EXPECT_TRUE(scene->window.isOpen());
    EXPECT_EQ(scene->window.getSize(), sf::Vector2u(1240, 720));
    EXPECT_EQ(scene->getWidth(), 1240);
    EXPECT_EQ(scene->getHeight(), 720);

    const SpriteList& carried = scene->carriedTools;
    EXPECT_EQ(carried.head, nullptr);
    EXPECT_EQ(carried.cursor, nullptr);
    EXPECT_EQ(carried.tail, nullptr);
    EXPECT_EQ(carried.count, 0);
    // Capacity 3 is what limits the carried copies in the pick-up tests.
    EXPECT_EQ(carried.capacity, 3);

    for (int slot = 0; slot < 5; ++slot)
        EXPECT_FALSE(scene->collected[slot]) << "slot " << slot;
    EXPECT_EQ(scene->lastDirection, 4);
    EXPECT_EQ(scene->lastStepFrame, 0);
}

TEST_P(SceneConstruction, ShowsEachToolPictureWhole)
{
    const Pinned<Scene> scene(1240, 720);
    for (int k = 0; k < 11; ++k)
    {
        SCOPED_TRACE("toolSprites[" + std::to_string(k) + "]");
        const sf::Vector2u size = scene->toolTextures[k].getSize();
        EXPECT_EQ(scene->toolSprites[k].getTexture(), &scene->toolTextures[k]);
        // The texture rect covers the whole texture. When the tree is missing, both the size and
        // the rect are zero.
        EXPECT_EQ(scene->toolSprites[k].getTextureRect(),
                  sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)));
        if (GetParam() == AssetTree::Committed)
        {
            // Only the committed tree has to supply a non-empty picture. k + 1 is the picture
            // number, since the pictures are numbered from 1.
            EXPECT_TRUE(size.x > 0 && size.y > 0) << "picture " << k + 1 << " did not load";
        }
    }
}

// The empty prefix leaves the test names as the suite name plus the tree name from treeName.
INSTANTIATE_TEST_SUITE_P(, SceneConstruction, ::testing::Values(AssetTree::Committed, AssetTree::Missing), treeName);

// Runs from an empty folder: the window exists whether or not any asset loaded.
TEST(SceneWindow, TellsTheWindowManagerItsTitleSizeAndDefaultStyleAndDrawsThirtyTwoBitPixels)
{
    namespace Motif = testing_support::Motif;
    const TempDir empty;
    const ScopedWorkingDirectory inside(empty.path());
    const Pinned<Scene> scene(1240, 720);
    // Reads the hints set on the native window through its system handle.
    const testing_support::WindowHints hints = testing_support::readWindowHints(scene->window.getSystemHandle());

    EXPECT_EQ(hints.name, "Velmora");
    EXPECT_EQ(hints.netName, "Velmora");
    EXPECT_EQ(hints.width, 1240);
    EXPECT_EQ(hints.height, 720);

    // SFML's default style: a title bar, a border that resizes the window, and a close button.
    EXPECT_FALSE(hints.sizeFixed) << "the window manager is told the size is fixed";
    EXPECT_EQ(hints.motifFunctions, Motif::resize | Motif::move | Motif::minimize | Motif::maximize | Motif::close);
    EXPECT_EQ(hints.motifDecorations, Motif::border | Motif::resizeHandles | Motif::title | Motif::menu |
                                          Motif::minimizeButton | Motif::maximizeButton);

    // 32 bits per pixel: red, green, blue and alpha, 8 bits each.
    EXPECT_EQ(hints.bitsPerPixel, 32);
    EXPECT_EQ(hints.alphaBits, 8);

    // SFML's default context settings ask for nothing beyond the colours, and get nothing more.
    const sf::ContextSettings context = scene->window.getSettings();
    // The expected defaults: no depth or stencil bits, no antialiasing, default attributes, and no
    // sRGB.
    EXPECT_EQ(context.depthBits, 0u);
    EXPECT_EQ(context.stencilBits, 0u);
    EXPECT_EQ(context.antialiasingLevel, 0u);
    EXPECT_EQ(context.attributeFlags, sf::ContextSettings::Default);
    EXPECT_FALSE(context.sRgbCapable);
}

// Both members are references into the scene, so a Picture is valid only while the scene lives.
struct Picture
{
    const char* name;
    const sf::Texture& texture;
    const sf::Sprite& sprite;
};

const char* const toolNames[11] = {
    "toolSprites[0]", "toolSprites[1]", "toolSprites[2]", "toolSprites[3]", "toolSprites[4]", "toolSprites[5]",
    "toolSprites[6]", "toolSprites[7]", "toolSprites[8]", "toolSprites[9]", "toolSprites[10]",
};

/// The seventeen single pictures of the scene, in declared order.
std::vector<Picture> stillPictures(const Scene& scene)
{
    // Seventeen entries. The players and balloons are left out because they show one frame, not
    // the whole texture.
    return {
        {"floor", scene.floor.texture, scene.floor.sprite},
        {"walls", scene.walls.texture, scene.walls.sprite},
        {"bookshelf", scene.bookshelf.texture, scene.bookshelf.sprite},
        {"sofa", scene.sofa.texture, scene.sofa.sprite},
        {"fountain", scene.fountain.texture, scene.fountain.sprite},
        {"plant", scene.plant.texture, scene.plant.sprite},
        {"gnome", scene.gnome.texture, scene.gnome.sprite},
        {"vase", scene.vase.texture, scene.vase.sprite},
        {"kitchen", scene.kitchen.texture, scene.kitchen.sprite},
        {"bed", scene.bed.texture, scene.bed.sprite},
        {"table", scene.table.texture, scene.table.sprite},
        {"sink", scene.sink.texture, scene.sink.sprite},
        {"hose", scene.hose.texture, scene.hose.sprite},
        {"bathtub", scene.bathtub.texture, scene.bathtub.sprite},
        {"aquarium", scene.aquarium.texture, scene.aquarium.sprite},
        {"fridge", scene.fridge.texture, scene.fridge.sprite},
        {"shadow", scene.shadow.texture, scene.shadow.sprite},
    };
}

TEST(SceneWithCommittedAssets, LoadsEveryPictureSoundAndTheFont)
{
    ASSERT_TRUE(committedTreeExists());
    const ScopedWorkingDirectory inside(testing_support::sourceRoot());
    const Pinned<Scene> built(1240, 720);
    const Scene& scene = *built;

    const std::vector<Picture> pictures = stillPictures(scene);
    for (const Picture& picture : pictures)
    {
        SCOPED_TRACE(picture.name);
        const sf::Vector2u size = picture.texture.getSize();
        EXPECT_TRUE(size.x > 0 && size.y > 0);
        // Each single picture is expected to show its texture whole, from (0, 0) to its full size.
        EXPECT_EQ(picture.sprite.getTextureRect(),
                  sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)));
    }

    // The sheets are cut into equal frames, and each animation shows its first.
    const SpriteAnimation& player = scene.player;
    EXPECT_GT(player.frameWidth, 0u);
    EXPECT_GT(player.frameHeight, 0u);
    // The character's sheet is 8 frames wide and 4 rows high, and each balloon's sheet is one row
    // of 5 frames. Each sprite starts on the top-left frame.
    EXPECT_EQ(player.texture.getSize(), sf::Vector2u(8 * player.frameWidth, 4 * player.frameHeight));
    for (int k = 0; k < 5; ++k)
    {
        SCOPED_TRACE("balloons[" + std::to_string(k) + "]");
        const SpriteAnimation& balloon = scene.balloons[k];
        EXPECT_GT(balloon.frameWidth, 0u);
        EXPECT_EQ(balloon.texture.getSize(), sf::Vector2u(5 * balloon.frameWidth, balloon.frameHeight));
        EXPECT_EQ(balloon.sprite.getTextureRect(),
                  sf::IntRect(0, 0, static_cast<int>(balloon.frameWidth), static_cast<int>(balloon.frameHeight)));
    }

    EXPECT_GT(scene.menuMusic.music.getDuration(), sf::Time::Zero);
    EXPECT_GT(scene.gameMusic.music.getDuration(), sf::Time::Zero);
    EXPECT_GT(scene.waterDrip.buffer.getSampleCount(), 0u);
    // Each sound is expected to point at its own buffer, not a copy.
    EXPECT_EQ(scene.waterDrip.sound.getBuffer(), &scene.waterDrip.buffer);
    EXPECT_GT(scene.footsteps.buffer.getSampleCount(), 0u);
    EXPECT_EQ(scene.footsteps.sound.getBuffer(), &scene.footsteps.buffer);
    EXPECT_FALSE(scene.font.getInfo().family.empty());
}

TEST(SceneWithoutAssets, BuildsWithEveryObjectPresentAndEmpty)
{
    const TempDir empty;
    const ScopedWorkingDirectory inside(empty.path());
    // Kept in an optional so ASSERT_NO_THROW can wrap the construction while the scene outlives
    // the assertion.
    std::optional<Pinned<Scene>> built;
    ASSERT_NO_THROW(built.emplace(1240, 720));
    const Scene& scene = **built;

    EXPECT_TRUE(scene.window.isOpen());

    std::vector<Picture> pictures = {
        {"player", scene.player.texture, scene.player.sprite},
        {"balloons[0]", scene.balloons[0].texture, scene.balloons[0].sprite},
        {"balloons[1]", scene.balloons[1].texture, scene.balloons[1].sprite},
        {"balloons[2]", scene.balloons[2].texture, scene.balloons[2].sprite},
        {"balloons[3]", scene.balloons[3].texture, scene.balloons[3].sprite},
        {"balloons[4]", scene.balloons[4].texture, scene.balloons[4].sprite},
    };
    for (const Picture& picture : stillPictures(scene))
        pictures.push_back(picture);
    for (int k = 0; k < 11; ++k)
        pictures.push_back({toolNames[k], scene.toolTextures[k], scene.toolSprites[k]});
    for (const Picture& picture : pictures)
    {
        SCOPED_TRACE(picture.name);
        // With nothing loaded, every texture is 0 by 0, so every sprite's bounds have zero width
        // and height.
        EXPECT_EQ(picture.texture.getSize(), sf::Vector2u(0, 0));
        const sf::FloatRect bounds = picture.sprite.getGlobalBounds();
        EXPECT_EQ(bounds.width, 0.f);
        EXPECT_EQ(bounds.height, 0.f);
    }
    // The character's frame size is 0 too, since it is taken from an empty sheet.
    EXPECT_EQ(scene.player.frameWidth, 0u);
    EXPECT_EQ(scene.player.frameHeight, 0u);

    EXPECT_EQ(scene.menuMusic.music.getDuration(), sf::Time::Zero);
    EXPECT_EQ(scene.gameMusic.music.getDuration(), sf::Time::Zero);
    EXPECT_EQ(scene.waterDrip.buffer.getSampleCount(), 0u);
    EXPECT_EQ(scene.footsteps.buffer.getSampleCount(), 0u);
    EXPECT_TRUE(scene.font.getInfo().family.empty());
}

/// A working folder in which every file the scene reads has a size or a length
/// of its own, so each object shows which file it read.
class SceneFiles : public ::testing::Test
{
protected:
    // A picture path with the size written there. The row order must match the readers array in
    // EachObjectReadsItsOwnFile.
    struct Named
    {
        const char* path;
        unsigned int width;
        unsigned int height;
    };

    // Sizes in texels; the sheets are multiples of their frame grids.
    static constexpr Named pictures[] = {
        {"src/Images/chara_original.png", 8 * 3, 4 * 5},
        {"src/Images/lista_balao2.png", 5 * 2, 7},
        {"src/Images/lista_balao.png", 5 * 4, 9},
        {"src/Images/cenario/piso.png", 40, 41},
        {"src/Images/cenario/divisa_paredes.png", 42, 43},
        {"src/Images/cenario/estante_livros.png", 44, 45},
        {"src/Images/cenario/sofa.png", 46, 47},
        {"src/Images/cenario/chafariz.png", 48, 49},
        {"src/Images/cenario/planta.png", 50, 51},
        {"src/Images/cenario/gnomo.png", 52, 53},
        {"src/Images/cenario/vaso.png", 54, 55},
        {"src/Images/cenario/cozinha.png", 56, 57},
        {"src/Images/cenario/cama.png", 58, 59},
        {"src/Images/cenario/mesa.png", 60, 61},
        {"src/Images/cenario/pia.png", 62, 63},
        {"src/Images/cenario/mangueira.png", 64, 65},
        {"src/Images/cenario/banheira.png", 66, 67},
        {"src/Images/cenario/aquario.png", 68, 69},
        {"src/Images/cenario/geladeira.png", 70, 71},
        {"src/Images/shadow.png", 72, 73},
    };

    // Writes every file before the test enters the folder and builds the scene.
    void SetUp() override
    {
        for (const Named& picture : pictures)
            testing_support::writeSolidImage(folder.file(picture.path), picture.width, picture.height,
                                             sf::Color::White);
        // Picture n is n texels wide; a name with a leading zero or a wrong number reads another size.
        for (unsigned int n = 1; n <= 11; ++n)
            testing_support::writeSolidImage(folder.file(toolPicturePath(n)),
                                             n, 3, sf::Color::White);
        // Four distinct lengths, 0.5, 0.75, 0.25 and 0.4 seconds, so each duration names its file.
        testing_support::writeTone(folder.file("src/Music/Zarrow_and_friends.ogg"), 0.5f);
        testing_support::writeTone(folder.file("src/Music/Morning.ogg"), 0.75f);
        testing_support::writeTone(folder.file("src/SoundEffects/amb_waterdrip_1.ogg"), 0.25f);
        testing_support::writeTone(folder.file("src/SoundEffects/passos.wav"), 0.4f);
    }

    TempDir folder;
};

TEST_F(SceneFiles, EachObjectReadsItsOwnFile)
{
    const ScopedWorkingDirectory inside(folder.path());
    const Pinned<Scene> built(1240, 720);
    const Scene& scene = *built;

    // One texture per row of pictures, in the same order. balloons[0] reads the 10 by 7 sheet and
    // balloons[2] reads the 20 by 9 sheet.
    const sf::Texture* const readers[] = {
        &scene.player.texture,    &scene.balloons[0].texture, &scene.balloons[2].texture,
        &scene.floor.texture,     &scene.walls.texture,       &scene.bookshelf.texture,
        &scene.sofa.texture,      &scene.fountain.texture,    &scene.plant.texture,
        &scene.gnome.texture,     &scene.vase.texture,        &scene.kitchen.texture,
        &scene.bed.texture,       &scene.table.texture,       &scene.sink.texture,
        &scene.hose.texture,      &scene.bathtub.texture,     &scene.aquarium.texture,
        &scene.fridge.texture,    &scene.shadow.texture,
    };
    // Keeps the two tables the same length, so an added row without its reader fails at compile
    // time.
    static_assert(std::size(readers) == std::size(pictures));
    for (std::size_t i = 0; i < std::size(readers); ++i)
    {
        SCOPED_TRACE(pictures[i].path);
        EXPECT_EQ(readers[i]->getSize(), sf::Vector2u(pictures[i].width, pictures[i].height));
    }
    // The other balloons are expected to share a sheet: balloons[1] with balloons[0], and
    // balloons[3] and [4] with balloons[2].
    EXPECT_EQ(scene.balloons[1].texture.getSize(), scene.balloons[0].texture.getSize());
    EXPECT_EQ(scene.balloons[3].texture.getSize(), scene.balloons[2].texture.getSize());
    EXPECT_EQ(scene.balloons[4].texture.getSize(), scene.balloons[2].texture.getSize());

    for (int k = 0; k < 11; ++k)
    {
        SCOPED_TRACE("toolTextures[" + std::to_string(k) + "]");
        // Tool k reads picture k + 1, which is k + 1 texels wide. Reading a wrong number gives a
        // wrong width.
        EXPECT_EQ(scene.toolTextures[k].getSize(), sf::Vector2u(static_cast<unsigned int>(k + 1), 3));
        EXPECT_EQ(scene.toolSprites[k].getTextureRect(), sf::IntRect(0, 0, k + 1, 3));
    }

    // Lengths within a millisecond tell the four sound files apart.
    const auto near = [](sf::Time actual, float seconds) {
        // Accepts any duration within a millisecond of the written length.
        return std::abs(actual.asSeconds() - seconds) < 0.001f;
    };
    EXPECT_TRUE(near(scene.menuMusic.music.getDuration(), 0.5f)) << scene.menuMusic.music.getDuration().asSeconds();
    EXPECT_TRUE(near(scene.gameMusic.music.getDuration(), 0.75f)) << scene.gameMusic.music.getDuration().asSeconds();
    EXPECT_TRUE(near(scene.waterDrip.buffer.getDuration(), 0.25f)) << scene.waterDrip.buffer.getDuration().asSeconds();
    EXPECT_TRUE(near(scene.footsteps.buffer.getDuration(), 0.4f)) << scene.footsteps.buffer.getDuration().asSeconds();
}

// The copies are the list's own heap nodes: the leak check of the sanitizer
// build reports any that the scene's teardown leaves behind.
TEST_F(SceneFiles, TeardownAfterPickUpsFreesEveryCarriedCopy)
{
    const ScopedWorkingDirectory inside(folder.path());
    const Pinned<Scene> scene(1240, 720);
    // Sprites 10, 0, 8 and 2 fill slots 4, 0, 3 and 1. The list keeps the first three, so its head
    // holds texture 10 and its tail texture 8, while slot 2 stays unset.
    for (int index : {10, 0, 8, 2})
        EXPECT_TRUE(touchTool(*scene, index)) << "tool " << index;

    // The fourth pick-up counts but finds the list full.
    EXPECT_EQ(scene->carriedTools.count, 3);
    ASSERT_NE(scene->carriedTools.head, nullptr);
    EXPECT_EQ(scene->carriedTools.head->sprite.getTexture(), &scene->toolTextures[10]);
    EXPECT_EQ(scene->carriedTools.tail->sprite.getTexture(), &scene->toolTextures[8]);
    EXPECT_TRUE(scene->collected[0] && scene->collected[1] && scene->collected[3] && scene->collected[4]);
    EXPECT_FALSE(scene->collected[2]);
}
} // namespace
