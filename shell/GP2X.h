// The console layer: the GP2X's button registers, its mmuhack kernel module
// and its menu program.
//
// One header, two implementations chosen by the build: GP2XConsole.cpp maps
// the real register block from "/dev/mem"; GP2XDesktop.cpp has no hardware,
// so the shell keeps SDL's keyboard state and the game ends with a plain exit.
// The register decoders are shared by both and read whatever block is in use,
// which lets tests hand them a buffer of their own.
#pragma once

#include <cstdint>

// Size of the mapped register block in bytes.
constexpr unsigned GP2XRegisterBlockSize = 0x10000;

// Maps the register block; false (and nothing mapped) when that fails, and
// always on the desktop.
bool OpenGP2XRegisters();
void CloseGP2XRegisters();

// The register block in use, or null when none is mapped.
const volatile uint16_t* GP2XRegisters();
// Replaces the register block in use; tests pass a buffer of
// GP2XRegisterBlockSize bytes, or null to drop it again.
void UseGP2XRegisters(const volatile uint16_t* block);

// Decoders: true while the control with that code is held. Every control
// reads as released when no block is in use.
bool ReadButton(int code);      // 1 A, 2 B, 3 Y, 4 X, 5 SELECT, 6 START, 9 L, 10 R
bool ReadExtraButton(int code); // 7 and 8
bool ReadDirection(int code);   // 20 left, 21 up, 22 right, 23 down

// Loads the mmuhack module from "mmuhack.o" beside the game; true when its
// device appeared. Registers UnloadMMUHack as an exit handler on success.
bool LoadMMUHack();
void UnloadMMUHack();

// Exit handler: shuts SDL down and, on the console, replaces the process with
// the console's menu program.
void ReturnToMenu();
