#include "RunMode.h"

#include "LevelCheck.h"
#include "SDLApp.h"

RunMode::RunMode()
    : RunMode(Kind::Game, nullptr)
{
}

RunMode::RunMode(Kind kind, const char* level)
    : kind(kind)
    , desktop(SDLApp::DesktopEdition())
    , level(level ? level : "")
{
}

RunMode RunMode::Decide(SDLApp& app, int argc, char** argv)
{
    if (LevelCheck::Requested(argc, argv))
        return RunMode(Kind::CheckLevel, app.GetOption("check-level"));
    // An option given at all has a value (SDLApp::HasOption), so these runs
    // always name their level.
    if (app.HasOption("test-level"))
        return RunMode(Kind::TestLevel, app.GetOption("test-level"));
    if (app.HasOption("level"))
        return RunMode(Kind::NamedLevel, app.GetOption("level"));
    return RunMode();
}
