// Where the game runs and where it keeps what it writes.
//
// Every path the game reads is relative to a folder holding "data/". A game
// started elsewhere (from a desktop menu, another folder, an installed copy)
// finds that folder as the level editor does (DataFolder) and changes to it.
// A path the player gives on the command line is still taken from the folder
// the game was started in (StartFile).
//
// The files the game writes (settings, log) stay in that folder when it is
// writable (a run folder, the console's), and otherwise go to the user's
// folder, $XDG_CONFIG_HOME/tarvolin (by default ~/.config/tarvolin), made
// when needed. The installed data folder is shared by every user of the
// machine, so a game playing from there always writes to the user's folder.
#pragma once

#include <string>

class RunFolder {
public:
    // dataFolder when the game may keep its files there (keepInData),
    // otherwise userFolder, made when needed; dataFolder again when there is
    // no user folder or it cannot be made (writing then fails as in a
    // read-only folder: the game plays on).
    static std::string WrittenFilesFolder(const std::string& dataFolder, bool keepInData,
                                          const std::string& userFolder);

    // Finds the data, changes to its folder, chooses the folder for written
    // files and moves the log there. An empty result on success; otherwise
    // the text to report, naming every folder tried.
    static std::string Prepare();

    // The path under which the game writes (and reads back) the file of that
    // name: the name itself unless written files were moved elsewhere.
    static std::string WrittenFile(const char* name);
    // Where written files go from now on; empty for the working folder.
    static void UseWrittenFilesFolder(const std::string& folder);
    static const std::string& WrittenFilesFolder();

    // A path as given on the command line: an absolute one as it is, a
    // relative one from the folder the game was started in (which Prepare
    // may have left).
    static std::string StartFile(const std::string& path);
    static void UseStartFolder(const std::string& folder);

private:
    static std::string writtenFolder;
    static std::string startFolder;
};
