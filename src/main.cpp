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
    PlaySettings play;
    loadSettings(settings, platform, &display, &play);
    Game* game = new Game(display);
    game->play = play;
    game->run();
    delete game;
    return 0;
}
