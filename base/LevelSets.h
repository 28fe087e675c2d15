// The level sets a player can play and edit. A level set is a folder of
// numbered level files, "level1.txt", "level2.txt" ..., played in number
// order up to the first missing number. The shipped set is "data/levels/" of
// the data folder (named "Tarvolin" in menus); the player's own sets are the
// folders under $XDG_DATA_HOME/tarvolin/sets/ (by default
// ~/.local/share/tarvolin/sets/), one per set, named like the set, made when
// needed.
#pragma once

#include <string>
#include <vector>

class LevelSets {
public:
    // The shipped set's name in menus and in the settings.
    static constexpr const char* ShippedName = "Tarvolin";
    // The longest name of a set the programs make.
    static constexpr std::size_t LongestName = 64;

    // The folder of the player's sets from the environment's values (null
    // when unset), by the base directory rules; empty when neither is known.
    static std::string Root(const char* xdgDataHome, const char* home);
    // The same from this process's environment.
    static std::string Root();

    // The sets under root; an empty root has none.
    explicit LevelSets(std::string root);

    const std::string& RootFolder() const { return root; }
    // The names of the sets there, in alphabetical order; none when the
    // folder is not there or cannot be read. Hidden folders are no sets.
    std::vector<std::string> Names() const;
    // The folder of that set, with a trailing "/".
    std::string FolderOf(const std::string& name) const;
    bool Has(const std::string& name) const;
    // Makes the folder of a new set, and the sets folder when needed. False,
    // with *problem saying why, for a name that cannot be a set's, a set that
    // exists already, or a folder that cannot be made.
    bool Create(const std::string& name, std::string* problem) const;

    // Whether a set may have that name: 1 to LongestName bytes, no "/" or
    // "\", no control character, not starting with "." or a space, and not
    // the shipped set's name. Empty when it may, otherwise why not.
    static std::string NameProblem(const std::string& name);
    // How many levels the set in folder has: level1.txt, level2.txt ... up
    // to the first number that is no regular file.
    static int CountLevels(const std::string& folder);
    // folder + "level<number>.txt"; folder ends with "/".
    static std::string LevelFile(const std::string& folder, int number);

private:
    std::string root;
};
