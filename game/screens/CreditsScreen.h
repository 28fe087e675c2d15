// The credits: thanks to the libraries and fonts the game is made with, over
// the title lines. Select returns to the main menu.
#pragma once

#include "Screen.h"
#include "TarvolinApp.h"

#include <span>

class CreditsScreen : public Screen {
public:
    // The credits' own lines, above the title lines.
    static std::span<const TarvolinApp::PlacedText> Lines();

    explicit CreditsScreen(TarvolinApp& app);

    void Draw(SDL_Surface* screen) override;
    Outcome HandleInput() override;

private:
    TarvolinApp& app;
};
