// Every screen of the game, one object each for the whole run, so that what
// a visit leaves behind (the selected rows, the browsed track) is there on
// the next. The application makes them once its resources exist and shows
// them one at a time (TarvolinApp::ScreenOf).
#pragma once

#include "CreditsScreen.h"
#include "GameOverScreen.h"
#include "HighScoresScreen.h"
#include "LevelClearedScreen.h"
#include "LevelSetNoticeScreen.h"
#include "LoadingScreen.h"
#include "MainMenuScreen.h"
#include "NameEntryScreen.h"
#include "OptionsScreen.h"
#include "PlayScreen.h"
#include "VictoryScreen.h"

#include <array>

struct Screens {
    explicit Screens(TarvolinApp& app)
        : loading(app)
        , mainMenu(app)
        , options(app)
        , credits(app)
        , highScores(app)
        , nameEntry(app)
        , victory(app)
        , play(app)
        , levelCleared(app)
        , gameOver(app)
        , levelSetNotice(app)
    {
    }

    std::array<Screen*, 11> All()
    {
        return {&loading, &mainMenu, &options,      &credits,  &highScores,    &nameEntry,
                &victory, &play,     &levelCleared, &gameOver, &levelSetNotice};
    }

    LoadingScreen loading;
    MainMenuScreen mainMenu;
    OptionsScreen options;
    CreditsScreen credits;
    HighScoresScreen highScores;
    NameEntryScreen nameEntry;
    VictoryScreen victory;
    PlayScreen play;
    LevelClearedScreen levelCleared;
    GameOverScreen gameOver;
    LevelSetNoticeScreen levelSetNotice;
};
