// The desktop's own command-line options: the window's size and mode, and
// the usage text.
#include "SDLApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Registers one game option, "level", so the cases can mix a game option with the window options.
class OptionsApp : public SDLApp {
public:
    void SetupOptions() override { options.RegisterValue("level"); }
};

// Parses the arguments; the thrown text, or empty.
std::string Parse(SDLApp& app, std::vector<std::string> args)
{
    // The strings are copies held in this function's own parameter, so their data() pointers stay
    // valid through the call. The program name is the first entry, and the trailing null mirrors
    // C's argv without being counted in argc.
    std::vector<char*> argv;
    std::string name = "tarvolin";
    argv.push_back(name.data());
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // A refused option is thrown as a const char*. Its text is returned, and empty means parsing
    // went through.
    try {
        app.ParseArguments(static_cast<int>(argv.size()) - 1, argv.data());
    } catch (const char* text) {
        return text;
    }
    return {};
}

} // namespace

TEST(DesktopOptionsTest, BadWindowOptionsAreRefusedWithAMessage)
{
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {.args = {"--scale=0"}, .message = "--scale must be a whole number from 1 to 8"},
        {.args = {"--scale=9"}, .message = "--scale must be a whole number from 1 to 8"},
        {.args = {"--scale=two"}, .message = "--scale must be a whole number from 1 to 8"},
        {.args = {"--scale=2x"}, .message = "--scale must be a whole number from 1 to 8"},
        {.args = {"--window", "--fullscreen"},
         .message = "--window and --fullscreen cannot both be given"},
        {.args = {"--scale=8", "--window"}, .message = ""},
        {.args = {"--fullscreen", "--level=test.lvl"}, .message = ""},
    };
    // Each case uses a fresh app, so no earlier option carries over. Standard output is captured
    // and thrown away. A refused value is thrown rather than turned into a request to quit, so
    // QuitRequested stays false.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        OptionsApp app;
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.message, Parse(app, c.args));
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(app.QuitRequested());
    }
}

TEST(DesktopOptionsTest, HelpPrintsOnlyTheUsageAndAsksToStop)
{
    // The long and the short form must behave the same.
    for (const char* help : {"--help", "-h"}) {
        OptionsApp app;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // Help is not an error, so nothing is thrown.
        EXPECT_EQ("", Parse(app, {help}));
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(app.QuitRequested()) << help;
        EXPECT_FALSE(app.BadCommandLine()) << help;
        EXPECT_EQ("", err) << help;
        // The help text must not contain "Unknown", so neither form may be taken for an unknown
        // option.
        EXPECT_EQ(std::string::npos, out.find("Unknown")) << help << "\n" << out;
        for (const char* part :
             {"Usage: tarvolin", "--fullscreen", "--scale=N", "F11", "Back / Select",
              "Settings are kept in ", "tarvolin.cfg", "log.txt"})
            EXPECT_NE(std::string::npos, out.find(part)) << help << " lacks " << part << "\n"
                                                         << out;
    }
}

TEST(DesktopOptionsTest, UnknownOptionIsNamedOnStandardErrorWithTheUsageAndStops)
{
    OptionsApp app;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The misspelt option parses without a throw. It is reported, without its dashes, on standard
    // error instead.
    EXPECT_EQ("", Parse(app, {"--fulscreen"}));
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ("", out);
    EXPECT_NE(std::string::npos, err.find("Unknown command argument option : fulscreen")) << err;
    EXPECT_NE(std::string::npos, err.find("Usage: tarvolin")) << err;
    EXPECT_TRUE(app.BadCommandLine());
    EXPECT_TRUE(app.QuitRequested());
}

TEST(DesktopOptionsTest, ScaleSetsTheWindowSize)
{
    OptionsApp app;
    // A factor of 2 gives 640 x 480, twice the 320 x 240 picture, once Initialize opens the
    // window.
    ASSERT_EQ("", Parse(app, {"--scale=2"}));
    app.Initialize();
    SDL_Surface* display = SDL_GetVideoSurface();
    ASSERT_NE(nullptr, display);
    EXPECT_EQ(640, display->w);
    EXPECT_EQ(480, display->h);
    // There is no fixture here, so SDL is shut down by hand after the window opened.
    SDL_Quit();
}
