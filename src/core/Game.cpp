#include "core/Game.h"

#include <cstddef>
#include <utility>

#include "hud/Hud.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

// Walks the list front to back, updating every element exactly once, and drops
// those whose update says they are finished. The rest keep their order, and
// each element is moved at most once, so a frame that ends many effects costs
// no more than one that ends none.
template <typename List>
void updateAndDropFinished(List& list, double dt) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].update(dt)) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

}  // namespace

Game::Game(int width, int height, float scale_, bool fullscreen)
    : fullscreenMode(fullscreen),
      tileSize(scale_ * 16),
      scale(scale_),
      windowWidth(width),
      windowHeight(height),
      mapOriginX(width / 2),
      mapOriginY(static_cast<int>((height - tileSize * 24) / 2)) {
    createWindow();
    world = new World(this);
    world->createNewWorld();
    hud = new Hud(this);
    hud->updateHudElements(MainMenu);
}

Game::~Game() {
    delete window;
    window = nullptr;
    delete hud;
    hud = nullptr;
    delete world;
    world = nullptr;
}

void Game::createWindow() {
    const sf::VideoMode mode(static_cast<unsigned>(windowWidth), static_cast<unsigned>(windowHeight), 32);
    const sf::ContextSettings context(0, 0, 0, 1, 1, sf::ContextSettings::Default, false);
    const sf::Uint32 style = fullscreenMode ? sf::Style::Fullscreen : sf::Style::Close;
    window = new sf::RenderWindow(mode, "Shorewatch", style, context);
    if (!fullscreenMode) {
        // Without a window manager SFML leaves the window off-centre; place it ourselves.
        const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
        window->setPosition({(static_cast<int>(desktop.width) - windowWidth) / 2,
                             (static_cast<int>(desktop.height) - windowHeight) / 2});
    }
    window->setMouseCursorVisible(false);
    window->setFramerateLimit(240);
    sf::Image icon;
    if (icon.loadFromFile(assetPath("assets/icon.png"))) {
        window->setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
    }
}

void Game::run() {
    sound.open();
    while (window->isOpen()) {
        handleEvents();
        update();
        draw();
    }
}

void Game::handleEvents() {
    while (window->pollEvent(event)) {
        handleEvent(event);
    }
}

void Game::handleEvent(const sf::Event& e) {
    if (&e != &event) {
        event = e;
    }
    const bool inGame = gameState == InGame;
    if (e.type == sf::Event::MouseButtonPressed && e.mouseButton.button == sf::Mouse::Left) {
        if (selectedItem != 0) {
            hud->executeMenuAction();
        } else if (inGame) {
            selectedTile = hoveredTile;
            buildMenuOpen = false;
            hud->updateHudElements(InGame);
        }
    }
    // A right click on the play field opens the build menu even over a HUD element.
    if (e.type == sf::Event::MouseButtonPressed && e.mouseButton.button == sf::Mouse::Right && inGame) {
        selectedTile = hoveredTile;
        buildMenuOpen = true;
        hud->updateHudElements(InGame);
    }
    if (e.type == sf::Event::KeyPressed && e.key.code == sf::Keyboard::LShift) {
        showDebugInfo = true;
    }
    if (e.type == sf::Event::KeyPressed && e.key.code == sf::Keyboard::M) sound.toggleMute();
    if (e.type == sf::Event::KeyReleased) {
        if (e.key.code == sf::Keyboard::LShift) {
            showDebugInfo = false;
        } else if (e.key.code == sf::Keyboard::Escape) {
            if (gameState == NewGameScreen || gameState == Credits) {
                changeGameState(MainMenu);
            } else if (gameState == InGame) {
                paused = !paused;
                hud->updateHudElements(InGame);
            }
        }
    }
    if (e.type == sf::Event::Closed) {
        window->close();
    }
}

void Game::update() {
    step(clock.restart().asSeconds());
}

void Game::step(double frameTime) {
    deltaTime = frameTime;
    time += deltaTime;
    spawnTimer += deltaTime;
    sound.update(deltaTime, gameState, paused);
    if (!paused && gameState == InGame) {
        mouseTohoveredTile();
        for (int x = 0; x < World::size; ++x) {
            for (int y = 0; y < World::size; ++y) {
                if (Entity* entity = world->getEntity(x, y)) {
                    entity->performAction(deltaTime);
                }
            }
        }
        updateAndDropFinished(particles, deltaTime);
        for (turretParticle& aura : turretParticles) {
            aura.particle.update(deltaTime);
        }
        updateAndDropFinished(projectiles, deltaTime);
        callNewWave();
        if (hearts <= 0) {
            changeGameState(Score);
        }
    }
    const sf::Vector2i pointer = pointerPosition();
    selectedItem = hud->checkMouse({static_cast<float>(pointer.x), static_cast<float>(pointer.y)});
}

void Game::draw() {
    // The black, "bg" at three times its size, "overlay" stretched over the
    // window and, in the game, the ground that drawMap paints: one cached picture.
    drawBackdrop();
    switch (gameState) {
    case MainMenu:
        hud->drawMainMenu();
        break;
    case NewGameScreen:
        hud->drawNewGameScreen();
        break;
    case InGame:
        drawEntities();
        drawProjectiles();
        drawParticles();
        hud->drawGameHud(20);
        if (time < 5) {
            drawText(windowWidth / 2, static_cast<int>(scale * 9), countdownText(time), static_cast<int>(scale * 8 * 2),
                     sf::Color::White, true, "pixelmix", true);
        }
        break;
    case Score:
        hud->drawScore();
        break;
    case Credits:
        hud->drawCredits();
        break;
    default:
        drawText(windowWidth / 2, windowHeight / 2, "GameState error has occurred.", static_cast<int>(tileSize),
                 sf::Color::White, true, "pixelmix", true);
        break;
    }
    if (paused) {
        hud->drawPauseOverlay();
    }
    if (screenTransition != 0) {
        drawScreenTransition();
    }
    if (showDebugInfo) {
        drawDebugInfo();
    }
    const sf::Vector2i pointer = pointerPosition();
    drawSprite(static_cast<float>(pointer.x), static_cast<float>(pointer.y), "cursor", 1, 1, true, false);
    window->display();
}

void Game::clearParticlesAndProjectiles() {
    projectiles.clear();
    particles.clear();
    turretParticles.clear();
}

bool Game::checkIfValidTileSelected() const {
    return World::isOnIsland(selectedTile.x, selectedTile.y);
}

bool Game::checkIfValidTileHovered() const {
    return World::isOnIsland(hoveredTile.x, hoveredTile.y);
}

std::string countdownText(long double time) {
    return "Starting in " + std::to_string(static_cast<int>(5 - time)) + "...";
}

sf::Vector2i Game::pointerPosition() const {
    if (pointerOverride) {
        return *pointerOverride;
    }
    return sf::Mouse::getPosition(*window);
}
