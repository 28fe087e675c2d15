// Program entry of the game: builds the application, drives it through its
// life and is the only place where start-up errors are caught.
#include "SDLApp.h"
#include "fwLog.h"

#include <exception>

namespace {

// Stands in for the game's application object until it exists: a black
// 320 x 240 screen that ends on Escape or window close.
class BootApp : public SDLApp {
public:
    void SetupOptions() override { options.RegisterValue("level"); }
};

} // namespace

int main(int argc, char** argv)
{
    BootApp app;
    theLog.Write("starting application");
    try {
        app.ParseArguments(argc, argv);
        app.Initialize();
        app.Run();
    } catch (const char* text) {
        theLog.Write(text);
    } catch (const std::exception& error) {
        theLog.Write(error.what());
    }
    theLog.Write("stopping application");
    return 0;
}
