// The game's music preview, for the level editor: "--play-music=FILE"
// plays the track FILE of "data/music/" once with the game's own player
// (SDL_mixer) and ends when it has played, or when it is stopped. It opens
// no window. A track that cannot be played gives one line on standard error
// and the status 1.
#pragma once

namespace MusicPreview {

// The value of "--play-music" on the command line, or null without it.
const char* Requested(int argc, char** argv);
// Plays the track and returns the program's exit status.
int Run(const char* track);

} // namespace MusicPreview
