#include "TarvolinAppFixture.h"

#include "LevelFormat.h"
#include "MediaFiles.h"
#include "PlayFieldMedia.h"

#include <SDL_mixer.h>

namespace {

// The keys a test may press or hold; all are released between frames.
const int TestKeys[] = {13, 32, 97, 98, 273, 274, 275, 276};

} // namespace

const std::vector<std::string> TarvolinAppTest::TrackNames = {"one.wav", "two.wav", "three.wav"};

void TestTarvolinApp::FlipScreen()
{
    ++flips;
    TarvolinApp::FlipScreen();
}

void TestTarvolinApp::HandleEvent(const SDL_Event& event)
{
    if (event.type == SDL_USEREVENT) {
        if (keys && event.user.code >= 0 && event.user.code < SDLK_LAST)
            keys[event.user.code] = 0;
        return;
    }
    TarvolinApp::HandleEvent(event);
}

void TestTarvolinApp::UseKeyStates()
{
    keys = SDL_GetKeyState(nullptr);
}

void TarvolinAppTest::SetUp()
{
    startFolder = std::filesystem::current_path();
    dir.Enter();
    WriteData();
}

void TarvolinAppTest::TearDown()
{
    // Fonts, surfaces, samples and tracks go before the mixer and SDL do.
    app.reset();
    Mix_CloseAudio();
    SDL_Quit();
    ReleaseKeys();
}

void TarvolinAppTest::WriteData()
{
    const std::string root = dir.Path().string();
    PlayFieldMedia::WriteAll(root);
    WriteSolidBmp(root + "/data/images/loading.png", 320, 240, LoadingColor);
    WriteSolidBmp(root + "/data/images/progress.png", ProgressSize, ProgressSize, ProgressColor);
    WriteSolidBmp(root + "/data/images/arrow.png", ArrowSize, ArrowSize, ArrowColor);
    // Long enough to be still playing when a test looks right after a change.
    WriteWav(root + "/data/sounds/gameover.wav", 2000);
    std::filesystem::create_directories(root + "/data/music");
    for (const std::string& track : TrackNames)
        WriteWav(root + "/data/music/" + track, 3000);
    WriteLevel("level1.txt", "");
}

void TarvolinAppTest::WriteSkin(const std::string& name)
{
    PlayFieldMedia::WriteSkin(dir.File("data/images/" + name));
}

void TarvolinAppTest::WriteLevel(const std::string& fileName, const std::string& name)
{
    LevelGrid grid;
    for (int column = 0; column < LevelColumns; ++column)
        grid.cells[2][column].brick = 1 + column % 9;
    grid.name = name;
    dir.Write("data/levels/" + fileName, FormatLevel(grid));
}

void TarvolinAppTest::WriteSettings(const std::string& text)
{
    dir.Write("tarvolin.cfg", text);
}

std::string TarvolinAppTest::ReadSettings() const
{
    return TempDir::Read(dir.File("tarvolin.cfg"));
}

bool TarvolinAppTest::SettingsExist() const
{
    return std::filesystem::exists(dir.File("tarvolin.cfg"));
}

void TarvolinAppTest::Remove(const std::string& name)
{
    std::filesystem::remove_all(dir.File(name));
}

void TarvolinAppTest::Start(std::initializer_list<std::string> args)
{
    arguments = {"tarvolin"};
    arguments.insert(arguments.end(), args);
    argv.clear();
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    app = std::make_unique<TestTarvolinApp>();
    app->ParseArguments(static_cast<int>(arguments.size()), argv.data());
    app->Initialize();
    app->UseKeyStates();
    ReleaseKeys();
    screen = SDL_GetVideoSurface();
}

void TarvolinAppTest::Load(std::initializer_list<std::string> args)
{
    Start(args);
    Frame(2);
}

void TarvolinAppTest::Frame(int times)
{
    for (int i = 0; i < times; ++i) {
        app->ClearScreen();
        app->DrawFrame(screen);
        app->HandleInput(screen);
        // Release events that no waiting read took stay out of the next frame.
        SDL_Event event;
        while (SDL_PollEvent(&event))
            app->HandleEvent(event);
        ReleaseKeys();
    }
}

void TarvolinAppTest::Press(int key)
{
    SDL_GetKeyState(nullptr)[key] = 1;
    SDL_Event release{};
    release.type = SDL_USEREVENT;
    release.user.code = key;
    SDL_PushEvent(&release);
}

void TarvolinAppTest::Hold(int key)
{
    SDL_GetKeyState(nullptr)[key] = 1;
}

void TarvolinAppTest::OpenOptions(int row)
{
    app->mainMenuItem = 1;
    Press(KeySpace);
    Frame();
    ASSERT_EQ(TarvolinApp::OptionsMenu, app->state);
    app->optionsItem = row;
}

Uint32 TarvolinAppTest::Pixel(int x, int y) const
{
    return ColorAt(screen, x, y);
}

bool TarvolinAppTest::Drawn(int x, int y, int w, int h) const
{
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column)
            if (Pixel(column, row) != 0)
                return true;
    return false;
}

void TarvolinAppTest::SaveShot(const std::string& name) const
{
    SDL_SaveBMP(screen, (startFolder / name).c_str());
}

int TarvolinAppTest::TrackIndex(const std::string& fileName) const
{
    return app->music.IndexOfName(fileName.c_str());
}

void TarvolinAppTest::ReleaseKeys()
{
    Uint8* keys = SDL_GetKeyState(nullptr);
    for (int key : TestKeys)
        keys[key] = 0;
}
