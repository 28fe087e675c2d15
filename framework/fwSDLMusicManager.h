// The music list: one SDLMusic track for every entry of the music folder.
//
// The game keeps the one manager for the whole run, starts tracks by index or
// by file name and hears when a track ends through SDLApp::OnMusicFinished.
// That hook runs on the main thread at the start of the next frame: SDL_mixer
// reports the end on its audio thread, where the manager only raises a flag,
// because application code (which starts music again) must not run inside
// the mixer's callback.
#pragma once

#include "SDLMusic.h"
#include "fwObjectList.h"

class fwSDLMusicManager : public fwObjectList {
public:
    // Throws "MusicManager already created!" while another manager exists.
    fwSDLMusicManager();
    ~fwSDLMusicManager() override;

    // The one manager, or null.
    static fwSDLMusicManager* Instance();

    // Adds a track for every entry of dir but "." and "..", whatever its
    // type, with the path dir + name (dir should end in "/"). Ends the process
    // with status 1 when the folder cannot be opened.
    void ScanDirectory(const char* dir);
    // Index of the first track whose file name (after the last "/") equals
    // name ignoring case; -1 when none.
    int IndexOfName(const char* name) const;
    // Plays the first track whose file name equals name exactly; false when
    // none does.
    bool PlayByName(const char* name);
    // Changes to the track at index: fades the current track out, then frees
    // it and loads and plays the new one at music volume 60. An index outside
    // the list only stops. Returns at once: while the old track fades out the
    // change waits for Update, so frames go on during the fade.
    void PlayIndex(int index);
    // Finishes a track change once the old track's fade-out has ended. Call
    // once per frame on the main thread.
    void Update();
    // True from PlayIndex until the change is finished.
    bool Switching() const { return switching; }
    // The track at index; null outside the list.
    SDLMusic* Track(int index) const;

    // The track most recently started; null at first.
    SDLMusic* current = nullptr;

private:
    // Frees the current track and starts the one the change asked for.
    void FinishSwitch();

    bool switching = false;
    int nextIndex = -1;

    static fwSDLMusicManager* instance;
};
