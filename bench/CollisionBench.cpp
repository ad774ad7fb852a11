// Collision::pixelsOverlap for the character against the walls, beside the
// same scan done without a mask store (both pictures read back from the
// graphics card on every call). Run under a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/CollisionBench
#include "Collision.hpp"
#include "MedianReporter.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Transform.hpp>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
const sf::IntRect characterFrame(32, 0, 32, 32);
const float characterScale = 1.5f;

/// Where the 48 x 48 character stands against the walls for each measured case.
const sf::Vector2f apartPosition(-200.f, -200.f);
const sf::Vector2f insideRoomPosition(200.25f, 200.25f);   // over transparent floor only
const sf::Vector2f acrossLeftWallPosition(-10.25f, 100.25f); // its body over the outer wall

/// 8 x 4 frames of 32 x 32, each an opaque oval figure on a transparent ground.
sf::Image characterSheet()
{
    sf::Image sheet;
    sheet.create(256, 128, sf::Color::Transparent);
    for (unsigned int y = 0; y < 128; ++y)
    {
        for (unsigned int x = 0; x < 256; ++x)
        {
            const float dx = (static_cast<float>(x % 32) - 15.5f) / 11.f;
            const float dy = (static_cast<float>(y % 32) - 15.5f) / 15.f;
            if (dx * dx + dy * dy <= 1.f)
                sheet.setPixel(x, y, sf::Color(200, 120, 60));
        }
    }
    return sheet;
}

/// A 1300 x 840 floor plan: transparent but for an outer wall and two inner ones.
sf::Image wallsPicture()
{
    struct Wall
    {
        unsigned int left, top, width, height;
    };
    const Wall walls[] = {
        {0, 0, 1300, 16}, {0, 824, 1300, 16}, {0, 0, 16, 840}, {1284, 0, 16, 840},
        {640, 0, 16, 500}, {0, 420, 500, 16},
    };
    sf::Image picture;
    picture.create(1300, 840, sf::Color::Transparent);
    for (const Wall& wall : walls)
        for (unsigned int y = wall.top; y < wall.top + wall.height; ++y)
            for (unsigned int x = wall.left; x < wall.left + wall.width; ++x)
                picture.setPixel(x, y, sf::Color(90, 90, 100));
    return picture;
}

/// The store-less form: the same steps, reading pixels of images copied on every call.
bool naivePixelsOverlap(const sf::Sprite& spriteA, const sf::Sprite& spriteB, sf::Uint8 alphaLimit)
{
    sf::FloatRect overlap;
    if (!spriteB.getGlobalBounds().intersects(spriteA.getGlobalBounds(), overlap))
        return false;

    const sf::Image imageA = spriteA.getTexture()->copyToImage();
    const sf::Image imageB = spriteB.getTexture()->copyToImage();
    const sf::Transform inverseA = spriteA.getInverseTransform();
    const sf::Transform inverseB = spriteB.getInverseTransform();
    const sf::IntRect rectA = spriteA.getTextureRect();
    const sf::IntRect rectB = spriteB.getTextureRect();

    const auto solid = [alphaLimit](const sf::Image& image, const sf::IntRect& rect, sf::Vector2f local) {
        const auto column = static_cast<unsigned int>(static_cast<int>(local.x) + rect.left);
        const auto row = static_cast<unsigned int>(static_cast<int>(local.y) + rect.top);
        return column < image.getSize().x && row < image.getSize().y
               && image.getPixel(column, row).a > alphaLimit;
    };
    const auto inside = [](const sf::IntRect& rect, sf::Vector2f local) {
        return 0.f < local.x && local.x < static_cast<float>(rect.width) && 0.f < local.y
               && local.y < static_cast<float>(rect.height);
    };

    for (int x = static_cast<int>(overlap.left); static_cast<float>(x) < overlap.left + overlap.width; ++x)
    {
        for (int y = static_cast<int>(overlap.top); static_cast<float>(y) < overlap.top + overlap.height; ++y)
        {
            const sf::Vector2f pixel(static_cast<float>(x), static_cast<float>(y));
            const sf::Vector2f pointA = inverseA.transformPoint(pixel);
            const sf::Vector2f pointB = inverseB.transformPoint(pixel);
            if (inside(rectA, pointA) && inside(rectB, pointB) && solid(imageA, rectA, pointA)
                && solid(imageB, rectB, pointB))
                return true;
        }
    }
    return false;
}

/// How many pixel corners a scan that finds nothing visits for this pair.
double scannedPixels(const sf::Sprite& spriteA, const sf::Sprite& spriteB)
{
    sf::FloatRect overlap;
    if (!spriteB.getGlobalBounds().intersects(spriteA.getGlobalBounds(), overlap))
        return 0.0;
    const auto count = [](float start, float size) {
        double steps = 0.0;
        for (int i = static_cast<int>(start); static_cast<float>(i) < start + size; ++i)
            ++steps;
        return steps;
    };
    return count(overlap.left, overlap.width) * count(overlap.top, overlap.height);
}

using OverlapTest = bool (*)(const sf::Sprite&, const sf::Sprite&, sf::Uint8);

void registerCase(const char* name, OverlapTest test, const sf::Sprite& character, const sf::Sprite& walls,
                  double pixels)
{
    benchmark::RegisterBenchmark(name, [test, &character, &walls, pixels](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(test(character, walls, 0));
        if (pixels > 0.0)
        {
            state.counters["pixels"] = pixels;
            state.counters["per_pixel"] = benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate
                                                                         | benchmark::Counter::kInvert);
        }
    })
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);

    // Owned here, not statically: they must not outlive the graphics context
    // teardown at exit. The store keeps their addresses, which is harmless
    // once no more tests are run.
    sf::Texture sheetTexture;
    sf::Texture wallsTexture;
    if (!sheetTexture.loadFromImage(characterSheet()) || !wallsTexture.loadFromImage(wallsPicture()))
        return 1;

    const sf::Sprite walls(wallsTexture);
    sf::Sprite apart(sheetTexture, characterFrame);
    apart.setScale(characterScale, characterScale);
    sf::Sprite insideRoom = apart;
    sf::Sprite acrossWall = apart;
    apart.setPosition(apartPosition);
    insideRoom.setPosition(insideRoomPosition);
    acrossWall.setPosition(acrossLeftWallPosition);

    // The cases only measure what they claim if the answers are these.
    const bool answersAsMeant = !Collision::pixelsOverlap(apart, walls, 0)
                                && !Collision::pixelsOverlap(insideRoom, walls, 0)
                                && !naivePixelsOverlap(insideRoom, walls, 0)
                                && Collision::pixelsOverlap(acrossWall, walls, 0)
                                && naivePixelsOverlap(acrossWall, walls, 0);
    if (!answersAsMeant)
    {
        std::fprintf(stderr, "the benchmark's scene does not give the expected answers\n");
        return 1;
    }

    const double fullScanPixels = scannedPixels(insideRoom, walls);
    registerCase("Masks/BoundsApart", Collision::pixelsOverlap, apart, walls, 0.0);
    registerCase("Masks/FullScanTransparent", Collision::pixelsOverlap, insideRoom, walls, fullScanPixels);
    registerCase("Masks/EarlyHit", Collision::pixelsOverlap, acrossWall, walls, 0.0);
    registerCase("Naive/FullScanTransparent", naivePixelsOverlap, insideRoom, walls, fullScanPixels);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double ours = reporter.median("Masks/FullScanTransparent") * 1e3;
    const double naive = reporter.median("Naive/FullScanTransparent") * 1e3;
    if (ours > 0.0 && naive > 0.0)
    {
        std::printf("\nfull scan of %.0f pixels, medians: masks %.0f ns, naive %.0f ns per call\n", fullScanPixels,
                    ours, naive);
        std::printf("naive / masks: %.0f x (target at least 100 x)\n", naive / ours);
        std::printf("masks per scanned pixel: %.2f ns (target at most 10 ns)\n", ours / fullScanPixels);
    }
    return 0;
}
