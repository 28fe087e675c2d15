// Where the shipped data is: the folder holding "data/". The game and the
// level editor look in the same places, in this order: the working folder
// (a run folder, "make run"), the program's own folder, and the installed
// data folder beside the program's bin/ folder (<prefix>/share/tarvolin). So
// both work from anywhere: from a desktop menu, another folder, an installed
// copy.
//
// Also here: the user's own folders by the XDG base directory rules, where
// the programs keep what a player writes when the data folder is shared.
#pragma once

#include <string>
#include <vector>

class DataFolder {
public:
    // The folder of the shipped level set inside a data folder.
    static constexpr const char* ShippedLevels = "data/levels/";

    // The folders to look in, in order: the working folder, the executable's
    // folder and the installed data folder beside its bin/ folder. An empty
    // folder (not known) is left out.
    static std::vector<std::string> Candidates(const std::string& workingFolder,
                                               const std::string& executableFolder);
    // The first candidate that holds a "data" folder, or empty.
    static std::string Find(const std::vector<std::string>& candidates);
    // True for the installed data folder of that executable folder: shared by
    // every user of the machine, never written by a program.
    static bool IsInstalled(const std::string& folder, const std::string& executableFolder);
    // The running program's folder, empty when it cannot be told.
    static std::string ExecutableFolder();
    // The report for a search that found nothing, naming every folder tried.
    static std::string NotFound(const std::vector<std::string>& candidates);

    // A folder of the user's by the base directory rules, from the
    // environment's values (null when unset): <xdgValue>/tarvolin when that
    // is an absolute path (a relative one is ignored), else
    // <home>/<fallback>/tarvolin; empty when neither is known.
    static std::string UserFolder(const char* xdgValue, const char* home, const char* fallback);
    // $XDG_CONFIG_HOME/tarvolin (~/.config/tarvolin): settings, scores, log.
    static std::string ConfigFolder();
    // $XDG_DATA_HOME/tarvolin (~/.local/share/tarvolin): the player's sets.
    static std::string DataHomeFolder();
};
