// Gamepads on the desktop: the first pad SDL finds at start acts as the
// console's controls, through the same key codes the keyboard gives
// (ConsoleKeys.h). The d-pad and the left stick act as the arrows, the face
// buttons as A, B, X and Y, the shoulders as L and R, Back/Select and Start
// as SELECT and START.
//
// Which pad button is which control is one table, PadButtons, in
// PadControls.cpp; the usage text and the README list it.
#pragma once

#include <SDL.h>

#include <array>

class PadControls {
public:
    // One row of the mapping: a button number as SDL's joystick API reports
    // it, the key code it sets and the name a player knows it by.
    struct Button {
        int button;
        int key;
        const char* control;
        const char* padButton;
    };
    static const Button Buttons[8];
    // How far the stick must lean (of 32767) before it counts as a direction.
    static constexpr int DeadZone = 12000;

    PadControls();
    ~PadControls();

    PadControls(const PadControls&) = delete;
    PadControls& operator=(const PadControls&) = delete;

    // Opens the first pad, when there is one; the name goes to the log.
    void Open();
    void Close();
    // Takes a joystick event of the first pad; true when the event was one.
    bool Handle(const SDL_Event& event);
    // Sets the entries of the controls held on the pad to 1; entries of
    // controls not held are left as they are.
    void Overlay(Uint8* keys) const;

private:
    SDL_Joystick* joystick = nullptr;
    std::array<bool, sizeof Buttons / sizeof Buttons[0]> held{};
    int stickX = 0;
    int stickY = 0;
    Uint8 hat = SDL_HAT_CENTERED;
};
