/*
 * Reads Select through a latch set when play ends.
 */
#include "SelectLatch.h"

#include "ConsoleKeys.h"
#include "SDLApp.h"

bool SelectLatch::Pressed(SDLApp& app)
{
    // A held Select is ignored; once it is let go, the latch clears in this same call.
    if (latched) {
        if (app.IsKeyDown(Key::Select))
            return false;
        latched = false;
    }
    return app.IsKeyDown(Key::Select, true);
}
