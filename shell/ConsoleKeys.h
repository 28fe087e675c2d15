// The console's controls by name. The game reads every button through
// SDLApp::IsKeyDown with an SDL key code: on the console the shell sets these
// codes from the hardware buttons, on the desktop the keyboard (and pads and
// mouse) produce them. Everything that presses or reads a control takes its
// code from here.
#pragma once

#include <SDL.h>

namespace Key {

constexpr int A = SDLK_a;
constexpr int B = SDLK_b;
constexpr int X = SDLK_x;
constexpr int Y = SDLK_y;
constexpr int L = SDLK_l;
constexpr int R = SDLK_r;
constexpr int Start = SDLK_RETURN;
constexpr int Select = SDLK_SPACE;
constexpr int Up = SDLK_UP;
constexpr int Down = SDLK_DOWN;
constexpr int Left = SDLK_LEFT;
constexpr int Right = SDLK_RIGHT;
// The two extra buttons recognised by their whole register value.
constexpr int Extra1 = SDLK_1;
constexpr int Extra2 = SDLK_2;
// Set by no control; the console overlay clears it every frame.
constexpr int Unused = SDLK_s;
// Keyboard only: quits.
constexpr int Escape = SDLK_ESCAPE;

} // namespace Key
