// Why a new game cannot start with the chosen level set (it is empty, its
// folder cannot be read, or its first level cannot be read), in place of the
// game; Select returns to the main menu, where another set can be chosen.
#pragma once

#include "Screen.h"
#include "TarvolinApp.h"

#include <span>
#include <string>

class LevelSetNoticeScreen : public Screen {
public:
    static constexpr int TextX = 30;
    static constexpr int TitleY = 40;
    static constexpr int SetY = 90;
    static constexpr int ReasonY = 115;

    // The title and the hint.
    static std::span<const TarvolinApp::PlacedText> Lines();

    explicit LevelSetNoticeScreen(TarvolinApp& app);

    // What the next visit shows: the set's name and what is wrong with it.
    void Tell(const std::string& set, const std::string& reason);

    void Draw(SDL_Surface* screen) override;
    Outcome HandleInput() override;

    const std::string& Reason() const { return reason; }

private:
    TarvolinApp& app;
    std::string setLine;
    std::string reason;
};
