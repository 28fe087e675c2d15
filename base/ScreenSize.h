// The size of the picture the game draws: the console's whole display, and
// on the desktop the picture its window shows enlarged.
#pragma once

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 240;
