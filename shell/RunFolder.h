// Where the game runs and where it keeps what it writes.
//
// Every path the game reads is relative to a folder holding "data/". A game
// started elsewhere (from a desktop menu, another folder, an installed copy)
// looks for that folder in the working folder, beside its executable, then in
// the installed data folder (<prefix>/share/tarvolin, found from the
// executable in <prefix>/bin), and changes to the first that has it.
//
// The files the game writes (settings, log) stay in that folder when it is
// writable (a run folder, the console's), and otherwise go to the user's
// folder, $XDG_CONFIG_HOME/tarvolin (by default ~/.config/tarvolin), made
// when needed. The installed data folder is shared by every user of the
// machine, so a game playing from there always writes to the user's folder.
#pragma once

#include <string>
#include <vector>

class RunFolder {
public:
    // The folders to look in, in order: the working folder, the executable's
    // folder and the installed data folder beside its bin/ folder.
    static std::vector<std::string> Candidates(const std::string& workingFolder,
                                               const std::string& executableFolder);
    // The first candidate that holds a "data" folder, or empty.
    static std::string FindData(const std::vector<std::string>& candidates);
    // True for the installed data folder of that executable folder.
    static bool IsInstalledData(const std::string& folder, const std::string& executableFolder);
    // The user's folder for written files from the environment's values
    // (null when unset): $XDG_CONFIG_HOME/tarvolin when that is an absolute
    // path, else $HOME/.config/tarvolin; empty when neither is known.
    static std::string UserFolder(const char* xdgConfigHome, const char* home);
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

private:
    static std::string writtenFolder;
};
