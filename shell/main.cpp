// Program entry of the game: builds the application, drives it through its
// life and is the only place where start-up errors are caught.
#include "TarvolinApp.h"
#include "fwLog.h"

#include <exception>

int main(int argc, char** argv)
{
    TarvolinApp app;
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
