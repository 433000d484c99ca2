#include "core/Game.h"
#include "core/Settings.h"

int main() {
    int status = 0;
    if (!enterPlayerFolder(status)) {
        return status;
    }
    SystemPlatform platform;
    int settings[3];
    loadSettings(settings, platform);
    Game* game = new Game(settings[0], settings[1], 2.0f, settings[2] != 0);
    game->run();
    delete game;
    return 0;
}
