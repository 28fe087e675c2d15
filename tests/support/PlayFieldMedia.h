// The media the play field loads, written by the tests themselves: skin
// images, the shot image, both fonts and both sounds, at the paths the play
// field reads relative to its working folder ("data/images/...",
// "data/fonts/...", "data/sounds/..."). Every image is a solid colour, so a
// test can tell from a screenshot what was drawn where.
#pragma once

#include <SDL.h>

#include <string>

namespace PlayFieldMedia {

constexpr int PaddleWidth = 40;
constexpr int PaddleHeight = 8;
constexpr int BallSize = 6;
constexpr int BrickWidth = 15;
constexpr int BrickHeight = 9;

constexpr Uint32 PaddleColor = 0x00C000;
constexpr Uint32 BallColor = 0xFF00FF;
constexpr Uint32 FireColor = 0xFFFF00;

// The colour of brick kind 1 to 10, each different.
Uint32 BrickColor(int kind);
// The colour of the power-up sheet's column (kind - 1); each frame has a
// black one-pixel border, which the play field makes transparent.
Uint32 PowerUpColor(int kind);

// The skin images (paddle, ball, ten bricks, power-up sheet) into folder.
// The files are BMP data under the ".png" names the play field asks for:
// SDL_image recognises the format by content.
void WriteSkin(const std::string& folder, int paddleWidth = PaddleWidth);

// Everything LoadMedia needs, under root: the default skin in
// root/data/images, "fire.png", "nocontrol.ttf" and "arial.ttf" (copies of
// DejaVu Sans), "hit.wav" and "gameover.wav".
void WriteAll(const std::string& root, int paddleWidth = PaddleWidth);

} // namespace PlayFieldMedia
