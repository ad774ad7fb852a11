// One update of the committed house (a movement step, then the balloons) on
// open floor and pressed against a wall, set against the frame budget of the
// frame limit (1/120 s); and one frame drawn, set against drawing only the
// floor and the walls into the same window. Run from the repository root under
// a display, e.g.
//   ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/bench/SceneBench
// Repetitions of all cases are interleaved by default. The render's CPU column
// covers both frames of each pair (see registerRender).
#include "Layout.hpp"
#include "Collision.hpp"
#include "MedianReporter.hpp"
#include "Game.hpp"
#include "Scene.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr int stepsPerWalkCycle = 24; // 8 columns at 20 frames per second, 60 steps per second
constexpr double frameBudgetMicroseconds = 1e6 / frameRateLimit;
constexpr double updateTargetPercent = 1.0;
constexpr double renderTargetRatio = 1.3;

/// Where an update case starts, as the house pixel under the character's top-left corner.
struct UpdateCase
{
    const char* name;
    sf::Vector2f start;
    int row;          ///< the sheet row walked; open floor alternates it with the opposite one
    bool againstWall; ///< walked into the wall until every step is refused
};

// The living room spans x 448 to 872 at y 230; the kitchen lies west of the
// wall at x 432 to 448, which has no doorway between y 160 and 300.
const UpdateCase updateCases[] = {
    {"Update/OpenFloor", {660.f, 220.f}, RowLeft, false},
    {"Update/AgainstWallOnTheLeft", {460.f, 230.f}, RowLeft, true},
    {"Update/AgainstWallOnTheRight", {372.f, 230.f}, RowRight, true},
};

/// Scrolls the house so `house` lies under the character's top-left corner, with no step remembered.
void placeCharacter(Scene& scene, sf::Vector2f house)
{
    const sf::Vector2f floorWanted = scene.player.sprite.getPosition() - house;
    scene.moveWorld(floorWanted - scene.floor.sprite.getPosition());
    scene.player.blockedDirection = NoDirection;
    scene.lastDirection = NoDirection;
}

/// One update as Game::update makes it while a direction key is held.
void update(Scene& scene, int row)
{
    scene.stepPlayer(row, fixedStep);
    scene.updateBalloons(fixedStep);
}

/// Whether the character's bounds meet any piece of furniture, tool in play or balloon's water object.
bool nearAnythingButTheWalls(Scene& scene)
{
    for (const HousePiece& piece : housePieces)
        if (piece.member != &Scene::floor && piece.member != &Scene::walls &&
            scene.player.intersects((scene.*piece.member).sprite))
            return true;
    for (int index : toolsInPlay)
        if (scene.player.intersects(scene.toolSprites[index]))
            return true;
    return false;
}

/// Open floor: nothing touched at either end of the back-and-forth walk, every step scrolling.
bool walksFreely(Scene& scene, int row)
{
    for (int step = 0; step < stepsPerWalkCycle; ++step)
    {
        if (nearAnythingButTheWalls(scene) || scene.hitsFurniture())
            return false;
        const sf::Vector2f before = scene.floor.sprite.getPosition();
        update(scene, row);
        if (scene.floor.sprite.getPosition() == before)
            return false;
        row ^= 1; // left and right alternate
    }
    return !nearAnythingButTheWalls(scene);
}

/// Against a wall: walks `row` until a whole walking cycle is refused, then checks
/// that only the walls' picture, tested pixel by pixel, stops the character.
bool pressIntoWall(Scene& scene, int row)
{
    int refusedInARow = 0;
    for (int step = 0; step < 400 && refusedInARow < stepsPerWalkCycle; ++step)
    {
        const sf::Vector2f before = scene.floor.sprite.getPosition();
        update(scene, row);
        refusedInARow = scene.floor.sprite.getPosition() == before ? refusedInARow + 1 : 0;
    }
    return refusedInARow == stepsPerWalkCycle && !nearAnythingButTheWalls(scene) && scene.hitsFurniture()
           && Collision::pixelsOverlap(scene.player.sprite, scene.walls.sprite, 0);
}

/// Sets a case up as it claims to be, or says why not.
bool prepare(Scene& scene, const UpdateCase& updateCase)
{
    placeCharacter(scene, updateCase.start);
    if (updateCase.againstWall)
        return pressIntoWall(scene, updateCase.row);
    const bool valid = walksFreely(scene, updateCase.row);
    placeCharacter(scene, updateCase.start);
    return valid;
}

void registerUpdate(Scene& scene, const UpdateCase& updateCase)
{
    benchmark::RegisterBenchmark(updateCase.name, [&scene, &updateCase](benchmark::State& state) {
        if (!prepare(scene, updateCase))
        {
            state.SkipWithError("the case is not what it claims to be");
            return;
        }
        const sf::Vector2f start = scene.floor.sprite.getPosition();
        int row = updateCase.row;
        for (auto _ : state)
        {
            update(scene, row);
            if (!updateCase.againstWall)
                row ^= 1;
        }
        // Still the same place: pressed cases never move, open floor ends at most one step off.
        const sf::Vector2f end = scene.floor.sprite.getPosition();
        const float drift = std::abs(end.x - start.x) + std::abs(end.y - start.y);
        if (updateCase.againstWall ? end != start : drift > 4.f)
            state.SkipWithError("the character left its place while timed");
    })
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
}

/// The part of every frame of this scene that no drawing order can spare.
void drawFloorAndWalls(Scene& scene)
{
    scene.clearWindow();
    scene.window.draw(scene.floor.sprite);
    scene.window.draw(scene.walls.sprite);
    scene.window.display();
}

/// Wall time of one frame drawn by `draw`, in seconds.
template <class Draw>
double secondsToDraw(Draw draw)
{
    const auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Frames of the scene and of the floor and walls alone, in turns, the order swapped on
/// every pair: the software renderer's threads share the machine, so the baseline is
/// measured beside each frame rather than in another run. The time is the scene's.
void registerRender(Scene& scene)
{
    benchmark::RegisterBenchmark("Render/Scene", [&scene](benchmark::State& state) {
        // The frame the game starts on: the house covers the whole window.
        placeCharacter(scene, scene.player.sprite.getPosition());
        const auto frame = [&scene] { scene.render(); };
        const auto baselineFrame = [&scene] { drawFloorAndWalls(scene); };
        double sceneSeconds = 0.0;
        double baselineSeconds = 0.0;
        bool sceneFirst = true;
        for (auto _ : state)
        {
            double sceneFrame = 0.0;
            if (sceneFirst)
            {
                sceneFrame = secondsToDraw(frame);
                baselineSeconds += secondsToDraw(baselineFrame);
            }
            else
            {
                baselineSeconds += secondsToDraw(baselineFrame);
                sceneFrame = secondsToDraw(frame);
            }
            sceneSeconds += sceneFrame;
            sceneFirst = !sceneFirst;
            state.SetIterationTime(sceneFrame);
        }
        state.counters["floor_and_walls_us"] =
            benchmark::Counter(baselineSeconds * 1e6, benchmark::Counter::kAvgIterations);
        state.counters["ratio"] = sceneSeconds / baselineSeconds;
    })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
}


const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}
} // namespace

int main(int argc, char** argv)
{
    // Interleaving first, so a flag given on the command line still wins.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());

    // The game's own window size; a single scene in the process, as the mask store wants.
    Scene scene(Layout::windowWidth, Layout::windowHeight);
    if (scene.floor.texture.getSize().x == 0 || scene.walls.texture.getSize().x == 0)
    {
        std::fprintf(stderr, "run from the repository root: the house pictures did not load\n");
        return 1;
    }

    // The cases only measure what they claim if they are what they claim.
    for (const UpdateCase& updateCase : updateCases)
    {
        if (!prepare(scene, updateCase))
        {
            std::fprintf(stderr, "%s: the character is not where the case claims\n", updateCase.name);
            return 1;
        }
    }

    for (const UpdateCase& updateCase : updateCases)
        registerUpdate(scene, updateCase);
    registerRender(scene);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nmedians per call, against a frame budget of %.0f us:\n", frameBudgetMicroseconds);
    for (const UpdateCase& updateCase : updateCases)
    {
        const double microseconds = reporter.median(updateCase.name);
        if (microseconds < 0.0)
            continue;
        const double percent = microseconds / frameBudgetMicroseconds * 100.0;
        std::printf("  %-30s %8.2f us = %.3f %% of the budget (target at most %.0f %%: %s)\n", updateCase.name,
                    microseconds, percent, updateTargetPercent, verdict(percent <= updateTargetPercent));
    }
    const double render = reporter.median("Render/Scene");
    const double baseline = reporter.medianCounter("Render/Scene", "floor_and_walls_us");
    const double ratio = reporter.medianCounter("Render/Scene", "ratio");
    if (render > 0.0 && baseline > 0.0 && ratio > 0.0)
    {
        std::printf("  %-30s %8.1f us\n  %-30s %8.1f us (drawn in turns with the scene)\n", "Render/Scene", render,
                    "floor and walls only", baseline);
        std::printf("  render / floor and walls: %.3f, median of the repetitions' ratios (target at most %.1f: %s)\n",
                    ratio, renderTargetRatio, verdict(ratio <= renderTargetRatio));
    }
    return 0;
}
