/*
 * Follows the first gamepad through SDL joystick events and lays its state over a key-state array,
 * so the game reads pad input as the same key codes as the keyboard. Handle records held buttons,
 * the left stick's two axes and the d-pad hat. Overlay then turns them into key presses, and Close
 * resets everything. The Buttons table also supplies the pad lines of the usage text.
 */
#include "PadControls.h"

#include "ConsoleKeys.h"
#include "fwLog.h"

namespace {

// The first pad's joystick index; events of other pads are ignored.
constexpr int FirstPad = 0;
// The left stick's axes and the d-pad's hat on the first pad.
constexpr int StickAxisX = 0;
constexpr int StickAxisY = 1;
constexpr int DPadHat = 0;

} // namespace

// Button numbers as the common pads report them through the kernel's joystick
// driver (the layout of the usual Xbox-style and most other pads).
const PadControls::Button PadControls::Buttons[8] = {
    {.button = 0, .key = Key::A, .control = "A", .padButton = "bottom face button (A / cross)"},
    {.button = 1, .key = Key::B, .control = "B", .padButton = "right face button (B / circle)"},
    {.button = 2, .key = Key::X, .control = "X", .padButton = "left face button (X / square)"},
    {.button = 3, .key = Key::Y, .control = "Y", .padButton = "top face button (Y / triangle)"},
    {.button = 4, .key = Key::L, .control = "L", .padButton = "left shoulder"},
    {.button = 5, .key = Key::R, .control = "R", .padButton = "right shoulder"},
    {.button = 6, .key = Key::Select, .control = "SELECT", .padButton = "Back / Select"},
    {.button = 7, .key = Key::Start, .control = "START", .padButton = "Start"},
};

PadControls::PadControls() = default;

PadControls::~PadControls()
{
    // Also clears the held state, so nothing stays pressed after the pad goes.
    Close();
}

void PadControls::Open()
{
    if (SDL_NumJoysticks() <= FirstPad)
        return;
    joystick = SDL_JoystickOpen(FirstPad);
    if (!joystick) {
        theLog.Write("PadControls::Open", SDL_GetError());
        return;
    }
    // Without this, SDL would deliver no joystick events to Handle.
    SDL_JoystickEventState(SDL_ENABLE);
    theLog.Write("PadControls::Open", SDL_JoystickName(FirstPad));
}

void PadControls::Close()
{
    if (joystick)
        SDL_JoystickClose(joystick);
    joystick = nullptr;
    held.fill(false);
    stickX = stickY = 0;
    hat = SDL_HAT_CENTERED;
}

bool PadControls::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_JOYAXISMOTION:
        // Events of other pads are still reported as handled, so the caller does nothing more with
        // them.
        if (event.jaxis.which != FirstPad)
            return true;
        if (event.jaxis.axis == StickAxisX)
            stickX = event.jaxis.value;
        else if (event.jaxis.axis == StickAxisY)
            stickY = event.jaxis.value;
        return true;
    case SDL_JOYHATMOTION:
        if (event.jhat.which == FirstPad && event.jhat.hat == DPadHat)
            hat = event.jhat.value;
        return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (event.jbutton.which != FirstPad)
            return true;
        // held[i] follows Buttons[i]. A button number missing from the table changes nothing.
        for (size_t i = 0; i < held.size(); ++i)
            if (Buttons[i].button == event.jbutton.button)
                held[i] = event.type == SDL_JOYBUTTONDOWN;
        return true;
    // Anything but joystick motion and button events is left to the caller.
    default: return false;
    }
}

// Only sets entries to 1 and never clears them, so pad and keyboard combine. Releases come from
// the caller's array, which must be indexable by every Key code.
void PadControls::Overlay(Uint8* keys) const
{
    for (size_t i = 0; i < held.size(); ++i)
        if (held[i])
            keys[Buttons[i].key] = 1;
    // The d-pad and the stick both steer; a diagonal sets both directions.
    if ((hat & SDL_HAT_UP) || stickY < -DeadZone)
        keys[Key::Up] = 1;
    // Axis values beyond DeadZone in either sign count as pressed; smaller deflections are
    // ignored.
    if ((hat & SDL_HAT_DOWN) || stickY > DeadZone)
        keys[Key::Down] = 1;
    if ((hat & SDL_HAT_LEFT) || stickX < -DeadZone)
        keys[Key::Left] = 1;
    if ((hat & SDL_HAT_RIGHT) || stickX > DeadZone)
        keys[Key::Right] = 1;
}
