// Program entry of the game: readies its folders, builds the application,
// drives it through its life and is the only place where start-up errors are
// caught. A failure that ends the program is written to the log and to
// standard error, and the program then ends with status 1. A run that checks
// a level (RunMode) does so headless instead (LevelCheck) and ends with the
// check's status; on the desktop, with "--play-music" it plays a track for
// the level editor (MusicPreview). A command line it does not understand ends
// it with status 2 before anything starts.
#include "LevelCheck.h"
#ifdef TARVOLIN_MUSIC_PREVIEW
#include "MusicPreview.h"
#endif
#include "TarvolinApp.h"
#include "fwLog.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr int FailureStatus = 1;
constexpr int UsageStatus = 2;

int Report(const char* text)
{
    theLog.Write(text);
    std::fprintf(stderr, "tarvolin: %s\n", text);
    return FailureStatus;
}

// A start-up error: reported, and told to the application (a run for the
// level editor prints it where the editor reads).
int ReportStart(SDLApp& app, const char* text)
{
    app.StartFailed(text);
    return Report(text);
}

} // namespace

int main(int argc, char** argv)
{
#ifdef TARVOLIN_MUSIC_PREVIEW
    if (const char* track = MusicPreview::Requested(argc, argv))
        return MusicPreview::Run(track);
#endif
    const std::string folderProblem = SDLApp::PrepareFolders();
    TarvolinApp app;
    theLog.Write("starting application");
    int status = 0;
    try {
        app.ParseArguments(argc, argv);
        // --help has been answered, or the usage shown for a bad command
        // line: nothing to start.
        if (app.BadCommandLine())
            status = UsageStatus;
        else if (!app.QuitRequested()) {
            if (!folderProblem.empty())
                throw folderProblem;
            if (app.Mode().ChecksLevel()) {
                status = LevelCheck::Run(app, app.Mode().Level().c_str(),
                                         app.GetOption("check-runs"),
                                         app.GetOption("check-speed"), stdout);
            } else {
                app.Initialize();
                app.Run();
                if (app.Failure())
                    status = Report(app.Failure());
            }
        }
    } catch (const char* text) {
        status = ReportStart(app, text);
    } catch (const std::string& text) {
        status = ReportStart(app, text.c_str());
    } catch (const std::exception& error) {
        status = ReportStart(app, error.what());
    }
    theLog.Write("stopping application");
    return status;
}
