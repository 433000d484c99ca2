#pragma once

// The screen being shown; held as a plain int in Game::gameState.
enum GameState { MainMenu = 0, NewGameScreen = 1, InGame = 2, Score = 3, Credits = 4, Options = 5, RecordsScreen = 6,
                 ExpeditionMap = 7, ExpeditionEnd = 8, Almanac = 9, BattleReportScreen = 10 };
