#pragma once

#include <SFML/Graphics.hpp>
#include <optional>
#include <string>
#include <vector>

#include "audio/SoundBoard.h"
#include "core/GameState.h"
#include "core/Settings.h"
#include "core/SystemPlatform.h"
#include "hud/Feedback.h"
#include "render/AssetManager.h"
#include "render/BackdropCache.h"
#include "render/DrawScratch.h"
#include "save/Records.h"
#include "sim/Particle.h"
#include "sim/Projectile.h"
#include "world/IsoProjection.h"

class Hud;
class World;

// The hub of the game: owns the window, the assets, the HUD, the world and the
// lists of effects and shots, and holds every counter of the running game.
// Other classes reach it through their back pointers and use its fields directly.
class Game {
public:
    Game(int width, int height, float scale, bool fullscreenMode);
    // A game on the display the player asked for: the window, the frame cap and the pixel scale.
    explicit Game(const DisplaySettings& display);
    virtual ~Game();

    // The frame loop; returns once the window has been closed.
    void run();
    void handleEvents();
    // One event, as handleEvents takes it from the window.
    void handleEvent(const sf::Event& event);
    // Measures the frame time and advances the game by it.
    void update();
    // Advances the game by a chosen frame time (everything update does after measuring):
    // in a battle at speed k, k turns of that time.
    void step(double frameTime);
    // One turn of the game clocks and, in an unpaused battle, of the island.
    void takeTurn();
    void draw();
    // Opens the window the display settings ask for (in full screen a size the
    // display has, or the desktop's) and lays the game out for its real size.
    void createWindow();
    // Lays everything out for a window of this size at this pixel scale: the
    // projection, the HUD's grid and its clickable elements, and the turrets'
    // auras. Shots and effects in flight are dropped, as their paths were
    // measured on the old layout.
    void layOut(int width, int height, float scale);
    // Makes the window anew for other display settings and lays the game out
    // again; the game in progress goes on.
    void applyDisplay(const DisplaySettings& wanted);

    // Asks for a screen change; it takes effect at the transition's midpoint.
    void changeGameState(int state);
    void drawScreenTransition();
    void clearParticlesAndProjectiles();
    bool checkIfValidTileSelected() const;
    bool checkIfValidTileHovered() const;

    // The tile under the pointer becomes the hovered tile.
    void mouseTohoveredTile();
    // Drawing primitives: one picture or one line of text, drawn on its own when render is set.
    sf::Sprite drawSprite(float x, float y, const std::string& name, float scaleX, float scaleY,
                          bool render, bool flip);
    sf::Text drawText(int x, int y, const std::string& text, int size, sf::Color color, bool centred,
                      const std::string& font, bool render);

    // Paints a screen's draw list onto the window through the sprite batch.
    void drawList(const DrawList& list);

    // The play field and the debug overlay.
    void drawMap();
    void drawEntities();
    void drawProjectiles();
    void drawParticles();
    // The reach of the turret under the pointer or on the build bar's hovered button.
    void drawReach();
    // A health bar over every wounded monster, unless the player turned them off.
    void drawHealthBars();
    void drawDebugInfo();
    // The black, the background and its tint and, in the game, the island's
    // ground: what draw paints before anything else, copied from a cache.
    void drawBackdrop();

    // Waves.
    void callNewWave();
    sf::Vector2i randomizeSpawnTile();

    // Effects and shots.
    void addParticle(const Particle& particle);
    void addTurretParticle(const Particle& particle, int x, int y);
    void destroyTurretParticle(int x, int y);
    void addProjectile(const Projectile& projectile);

    // The pointer in window pixels; tests may pin it with pointerOverride.
    sf::Vector2i pointerPosition() const;

    // The battle's keys and the speed button. Each acts only in a battle; all
    // but the pause keys only while it is not paused.
    void togglePause();
    void cycleSpeed();
    // The window lost or regained the keyboard focus.
    void focusChanged(bool hasFocus);

    sf::Clock clock;
    sf::Event event{};
    // What the player asked of the display, as game.cfg holds it.
    DisplaySettings display;
    // How the battle is played: health bars, the speed a game starts at; game.cfg holds it too.
    PlaySettings play;
    // Where the options screen writes game.cfg; empty until run(), so tests write nothing.
    std::string displaySettingsPath;
    bool fullscreenMode;
    AssetManager assetManager;
    Hud* hud = nullptr;
    std::vector<Particle> particles;
    std::vector<turretParticle> turretParticles;
    std::vector<Projectile> projectiles;
    double deltaTime = 0;
    bool showDebugInfo = false;
    double screenTransition = 0;
    double screenTransitionValue = 0;
    double screenTransitionPhase = 0;
    double nextGameState = 0;
    sf::RenderWindow* window = nullptr;
    // Where the island sits on the window and at which pixel scale.
    IsoProjection projection;
    long double time = 0;
    double spawnTimer = 0;
    int windowWidth;
    int windowHeight;
    int gameState = MainMenu;
    int selectedItem = 0;
    bool paused = false;
    // Turns of the island per frame in a battle: 1, 2 or 3. Every battle starts at play.startSpeed.
    int speed = 1;
    static constexpr int fastestSpeed = 3;
    // Whether the window has the keyboard focus.
    bool focused = true;
    sf::Vector2i hoveredTile{-1, -1};
    sf::Vector2i selectedTile{-1, -1};
    bool buildMenuOpen = false;
    bool pathsInitialized = false;
    int hearts = 5;
    int crystals = 1000;
    int crystalsEarned = 0;
    int monstersKilled = 0;
    World* world = nullptr;

    // A screen change asked for while the bars are opening again; it runs as a
    // new transition once they are open, instead of being lost.
    std::optional<int> queuedGameState;
    // The operating system's services; tests substitute a recording platform.
    SystemPlatform systemPlatform;
    Platform* platform = &systemPlatform;
    std::optional<sf::Vector2i> pointerOverride;
    // Effects and music; silent until run() opens the sound device.
    SoundBoard sound;
    // The backdrop as last painted, reused while it stays the same.
    BackdropCache backdrop;
    DrawScratch drawScratch;
    // The best games, read from scores.cfg when the game starts and written when one ends.
    Records records;
    // Rewards rising from fallen monsters and the flash of lost hearts.
    Feedback feedback;
};

// The start countdown shown during the quiet start: "Starting in 4..." and so on.
std::string countdownText(long double time);
