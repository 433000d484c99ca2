#include "core/Game.h"
#include "core/Settings.h"

int main() {
    int status = 0;
    if (!enterPlayerFolder(status)) {
        return status;
    }
    SystemPlatform platform;
    int settings[3];
    DisplaySettings display;
    loadSettings(settings, platform, &display);
    Game* game = new Game(display);
    game->run();
    delete game;
    return 0;
}
