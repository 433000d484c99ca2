// Whole frames under the software renderer, and the CPU time it takes to hand
// the play field's draws to it, each beside the straightforward way: every
// sprite drawn on its own with its own texture, background and tint painted
// anew every frame. Scenes: the main menu, an early game, the worst battle.
//
// Then each screen's CPU per shown frame: the main menu, the expedition's map,
// the pause over the worst battle and the worst battle, whole frames of the loop;
// and the worst battle's whole frame painted in each island look, side by side.
//
// Usage: shorewatch_bench_frame [frames per measurement, default 120] [--fixed-step | --screens | --looks [look]]
// (--screens: the screens' CPU per shown frame alone; --looks: the looks' frames alone, or one
// look's, "meadow" or its folder's name, as callgrind counts them one process each)
// Between frames the game steps by frame times such as its clock measures them,
// a few microseconds either side of 1/240 s; with --fixed-step by exactly 1/240 s,
// which puts many walking monsters on half pixels (see SpriteBatch).
// Run it on the virtual screen of tools/virtual-screen.bash, from the project root.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "BenchScenes.h"
#include "core/GameDrawing.h"
#include "render/DrawList.h"
#include "render/Looks.h"
#include "render/PlayField.h"
#include "render/SpriteBatch.h"

namespace {

using namespace benchScenes;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Every thread of the process: the software renderer draws on threads of its own.
double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The play field's lists, as the game builds them every frame.
DrawList playFieldLists(const Game& game) {
    DrawList lists = mapDrawList(game);
    lists.append(entityDrawList(game));
    lists.append(projectileDrawList(game));
    lists.append(particleDrawList(game));
    return lists;
}

// The backdrop and, in the game, the play field: every sprite on its own.
void issueSpriteBySprite(Game& game) {
    game.window->clear(sf::Color(0, 0, 0, 255));
    game.drawSprite(0, 0, "bg", 3, 3, true, false);
    game.drawSprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight),
                    true, false);
    if (game.gameState == InGame) playFieldLists(game).drawOneByOne(*game.window, game.assetManager);
}

// The same through the cached backdrop and the atlas, as Game::draw does it.
void issueBatched(Game& game) {
    game.drawBackdrop();
    if (game.gameState == InGame) {
        game.drawEntities();
        game.drawProjectiles();
        game.drawParticles();
    }
}

// What the play field asks to be drawn, without drawing it.
void buildListsOnly(Game& game) {
    if (game.gameState != InGame) return;
    std::size_t commands = entityDrawList(game).commands.size();
    commands += projectileDrawList(game).commands.size();
    commands += particleDrawList(game).commands.size();
    if (commands == 0) game.window->setActive(true);  // keeps the lists from being optimised away
}

// Game::draw as first written: every sprite on its own, the backdrop painted anew.
void straightforwardFrame(Game& game) {
    issueSpriteBySprite(game);
    switch (game.gameState) {
        case MainMenu: game.hud->drawMainMenu(); break;
        case InGame: game.hud->drawGameHud(20); break;
        default: break;
    }
    const sf::Vector2i pointer = game.pointerPosition();
    game.drawSprite(static_cast<float>(pointer.x), static_cast<float>(pointer.y), "cursor", 1, 1, true, false);
    game.window->display();
}

void backgroundAndOverlayFrame(Game& game) {
    game.window->clear(sf::Color(0, 0, 0, 255));
    game.drawSprite(0, 0, "bg", 3, 3, true, false);
    game.drawSprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight),
                    true, false);
    game.window->display();
}

void emptyFrame(Game& game) {
    game.window->clear(sf::Color(0, 0, 0, 255));
    game.window->display();
}

struct Measure {
    const char* name;
    std::function<void(Game&)> run;
    bool cpuOnly;  // CPU time of the issuing thread, the frame shown afterwards untimed
    std::vector<double> samples;
};

struct Scene {
    const char* name;
    std::function<void(Game&)> setUp;
    bool live;   // the simulation runs between frames
    bool worst;  // kept at the worst battle's numbers
};

// What each screen costs per frame it shows, as the frame loop shows it (the
// step and the draw, the frame shown; no frame cap): the CPU time of every
// thread of the process, the software renderer's among them, the wall time,
// and the one over the other, how many cores the frame keeps busy.
void shownFrames(Game& game, int frames, const std::function<double(int)>& frameTimeOf) {
    WorstBattle worst;
    const Scene screens[] = {
        {"main menu", [](Game& g) { mainMenu(g); }, false, false},
        {"expedition map", [](Game& g) {
             mainMenu(g);
             g.gameState = ExpeditionMap;
             g.hud->updateHudElements(ExpeditionMap);
         }, false, false},
        {"pause over the worst battle", [&worst](Game& g) {
             worst.setUp(g, 8);
             g.battle->paused = true;
             g.layOutHud();
         }, false, false},
        {"worst battle", [&worst](Game& g) { worst.setUp(g, 8); }, true, true},
    };
    std::printf("== CPU per shown frame, all threads, medians of %d frames\n", frames);
    std::printf("   %-30s %10s %10s %14s\n", "screen", "CPU ms", "wall ms", "cores busy");
    for (const Scene& screen : screens) {
        screen.setUp(game);
        std::vector<double> cpu;
        std::vector<double> wall;
        for (int frame = -10; frame < frames; ++frame) {
            if (screen.worst) {
                worst.keepUp(game);
                makeRoomOnTheShore(game);
            }
            const double cpuStart = processCpuMs();
            const double wallStart = wallMs();
            game.step(frameTimeOf(frame));
            game.draw();
            if (frame < 0) continue;
            cpu.push_back(processCpuMs() - cpuStart);
            wall.push_back(wallMs() - wallStart);
        }
        std::printf("   %-30s %10.3f %10.3f %13.0f%%\n", screen.name, median(cpu), median(wall),
                    100 * median(cpu) / median(wall));
    }
    // The main menu while another window has the focus: the frames it draws
    // in a second and the CPU they take, over 90 frames.
    mainMenu(game);
    game.focusChanged(false);
    const double cpuStart = processCpuMs();
    const double wallStart = wallMs();
    constexpr int unfocusedFrames = 90;
    for (int frame = 0; frame < unfocusedFrames; ++frame) {
        game.step(frameTimeOf(frame));
        game.draw();
    }
    const double seconds = (wallMs() - wallStart) / 1000;
    std::printf("   main menu without the focus: %.1f frames a second, %.0f%% of a core\n", unfocusedFrames / seconds,
                (processCpuMs() - cpuStart) / 10 / seconds);
    game.focusChanged(true);
    game.window->setFramerateLimit(0);
}

// The worst battle's whole frame (the weather's move and the step untimed, then Game::draw as the loop
// draws it, the frame shown) painted in each look, side by side in one run:
// rounds of a few frames in each look in turn, so that the machine's moods fall
// on every look alike; the first frame after a change of look (a new backdrop
// to paint, the weather started afresh) is not counted. Wall time and the CPU
// of every thread, medians; and how many draws the weather's motes take.
const char* lookName(const LookKind& look) { return look.folder[0] == '\0' ? "meadow" : look.folder; }

void looksFrames(Game& game, int frames, const std::function<double(int)>& frameTimeOf, const std::string& only = "") {
    WorstBattle worst;
    worst.setUp(game, 8);
    std::vector<LookKind> looks;
    for (const LookKind& look : lookKinds())
        if (only.empty() || only == lookName(look)) looks.push_back(look);
    if (looks.empty()) {
        std::printf("no look %s\n", only.c_str());
        return;
    }
    std::vector<std::vector<double>> wall(looks.size()), cpu(looks.size());
    std::vector<std::size_t> motes(looks.size());
    std::vector<int> weatherDraws(looks.size());
    constexpr int perRound = 5;
    int frame = 0;
    for (int round = 0; round * perRound < frames; ++round)
        for (std::size_t k = 0; k < looks.size(); ++k) {
            game.paintedLook = looks[k].look;
            for (int f = -1; f < perRound; ++f) {
                worst.keepUp(game);
                makeRoomOnTheShore(game);
                // The loop's frame: the weather moves on, then the step (Game::update).
                const double frameTime = frameTimeOf(frame++);
                game.moveWeather(frameTime);
                game.step(frameTime);
                const double cpuStart = processCpuMs();
                const double wallStart = wallMs();
                game.draw();
                if (f < 0) continue;
                wall[k].push_back(wallMs() - wallStart);
                cpu[k].push_back(processCpuMs() - cpuStart);
            }
            SpriteBatch counter(game.assetManager, *game.window);
            game.weather.batch(counter);
            counter.flush();
            motes[k] = game.weather.motes().size();
            weatherDraws[k] = counter.drawCalls;
            game.window->clear();
        }
    game.paintedLook.reset();
    std::printf("== The worst battle's whole frame in each look: %d monsters, medians of %zu frames, side by side\n",
                countMonsters(game), wall[0].size());
    std::printf("   %-12s %10s %10s %12s %8s %14s\n", "look", "wall ms", "CPU ms", "vs meadow", "motes",
                "weather draws");
    for (std::size_t k = 0; k < looks.size(); ++k) {
        const char* name = lookName(looks[k]);
        std::printf("   %-12s %10.3f %10.3f %+11.1f%% %8zu %14d\n", name, median(wall[k]), median(cpu[k]),
                    100 * (median(wall[k]) / median(wall[0]) - 1), motes[k], weatherDraws[k]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(5, std::atoi(argv[1])) : 120;
    const bool fixedStep = argc > 2 && std::string(argv[2]) == "--fixed-step";
    const bool screensOnly = argc > 2 && std::string(argv[2]) == "--screens";
    const bool looksOnly = argc > 2 && std::string(argv[2]) == "--looks";
    // Whole microseconds, as the game's clock gives them.
    auto frameTimeOf = [fixedStep](int frame) {
        return fixedStep ? frameTime : (4167 + (frame * 7919) % 23 - 11) / 1e6;
    };
    Game game(1920, 1080, 2.0f, false);
    game.window->setFramerateLimit(0);
    game.window->setVerticalSyncEnabled(false);
    WorstBattle worst;
    const Scene scenes[] = {
        {"main menu", [](Game& g) { mainMenu(g); }, false, false},
        {"early game", [](Game& g) { earlyGame(g); }, true, false},
        {"worst battle", [&worst](Game& g) { worst.setUp(g, 8); }, true, true},
    };
    std::printf("Frames of 1920x1080 in the software renderer; medians of %d frames each, in ms; %s.\n\n", frames,
                fixedStep ? "steps of exactly 1/240 s" : "steps of 1/240 s as a clock measures them");
    if (looksOnly) {
        looksFrames(game, frames, frameTimeOf, argc > 3 ? argv[3] : "");
        return 0;
    }
    for (const Scene& scene : screensOnly ? std::vector<Scene>() : std::vector<Scene>(std::begin(scenes), std::end(scenes))) {
        scene.setUp(game);
        std::vector<Measure> measures = {
            {"issue play field, sprite by sprite (CPU)", issueSpriteBySprite, true, {}},
            {"issue play field, atlas and cache (CPU)", issueBatched, true, {}},
            {"  its copy of the cached backdrop (CPU)", [](Game& g) { g.drawBackdrop(); }, true, {}},
            {"draw lists of the play field, built (CPU)", buildListsOnly, true, {}},
            {"whole frame, straightforward", straightforwardFrame, false, {}},
            {"whole frame, the game's draw", [](Game& g) { g.draw(); }, false, {}},
            {"background + overlay alone, straightforward", backgroundAndOverlayFrame, false, {}},
            {"clear and show only", emptyFrame, false, {}},
        };
        for (int frame = -10; frame < frames; ++frame) {
            if (scene.worst) {
                worst.keepUp(game);
                makeRoomOnTheShore(game);
            }
            if (scene.live) game.step(frameTimeOf(frame));
            for (Measure& measure : measures) {
                if (measure.cpuOnly) {
                    const double start = threadCpuMs();
                    measure.run(game);
                    const double spent = threadCpuMs() - start;
                    game.window->display();
                    if (frame >= 0) measure.samples.push_back(spent);
                } else {
                    const double start = wallMs();
                    measure.run(game);
                    const double spent = wallMs() - start;
                    if (frame >= 0) measure.samples.push_back(spent);
                }
            }
        }
        const DrawList lists = game.gameState == InGame ? playFieldLists(game) : DrawList();
        SpriteBatch counter(game.assetManager, *game.window);
        if (game.gameState == InGame) {
            for (const DrawList& part : {entityDrawList(game), projectileDrawList(game), particleDrawList(game)}) {
                for (const DrawCommand& command : part.commands) counter.add(command);
                counter.flush();
            }
        }
        game.window->clear();
        std::printf("== %s: %d monsters (%d on the shore), %zu effects, %zu auras, %zu shots; backdrop painted %d "
                    "times in all\n",
                    scene.name, countMonsters(game), countShoreMonsters(game), game.battle->particles.size(),
                    game.battle->turretParticles.size(), game.battle->projectiles.size(), game.backdrop.paintings);
        // Beyond one draw per part, every draw is a picture on half pixels drawn on its own.
        std::printf("   draws of the backdrop and play field: %zu sprite by sprite, %d with atlas and cache\n",
                    lists.commands.size() + 2, counter.drawCalls + 1);
        for (const Measure& measure : measures)
            std::printf("   %-46s %8.3f\n", measure.name, median(measure.samples));
        const double issueRatio = median(measures[0].samples) / median(measures[1].samples);
        const double frameRatio = median(measures[4].samples) / median(measures[5].samples);
        const double versusBackdrop = median(measures[5].samples) / median(measures[6].samples);
        std::printf("   issuing: %.1fx less CPU; whole frame: %.2fx faster; the game's frame is %.2f of "
                    "background + overlay drawn straightforwardly\n\n",
                    issueRatio, frameRatio, versusBackdrop);
    }
    shownFrames(game, frames, frameTimeOf);
    if (!screensOnly) looksFrames(game, frames, frameTimeOf);
    return 0;
}
