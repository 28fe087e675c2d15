// Command-line and resource-file option parser.
//
// The program registers the options it knows, by long name, by one
// character, or both, and by kind (a value or a flag; accepted on the command
// line, in a resource file, or in both). After parsing, values and flags are
// fetched by name. Bad input never stops the program: unknown options are
// skipped (and counted), and diagnostics are printed, to standard output
// unless told otherwise, only when switched on. The shell embeds one parser
// and registers "level" before parsing.
//
// Option names, help lines, the resource file name and the argument vector
// belong to the caller and must outlive the parser; values are copied.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum OptionKind {
    ValueEverywhere = 1,
    ValueCommandLine = 2,
    ValueFile = 3,
    FlagEverywhere = 4,
    FlagCommandLine = 5,
    FlagFile = 6,
};

class OptionParser {
public:
    OptionParser();
    explicit OptionParser(int capacity);
    OptionParser(int longCapacity, int charCapacity);
    ~OptionParser();

    OptionParser(const OptionParser&) = delete;
    OptionParser& operator=(const OptionParser&) = delete;

    // Registration: each call takes the next value slot; a long name and a
    // character registered together share it. All registrations come before
    // the first parse or look-up.
    void RegisterValue(const char* name);
    void RegisterValue(char c);
    void RegisterValue(const char* name, char c);
    void RegisterCommandValue(const char* name);
    void RegisterCommandValue(char c);
    void RegisterCommandValue(const char* name, char c);
    void RegisterFileValue(const char* name);
    void RegisterFileValue(char c);
    void RegisterFileValue(const char* name, char c);
    void RegisterFlag(const char* name);
    void RegisterFlag(char c);
    void RegisterFlag(const char* name, char c);
    void RegisterCommandFlag(const char* name);
    void RegisterCommandFlag(char c);
    void RegisterCommandFlag(const char* name, char c);
    void RegisterFileFlag(const char* name);
    void RegisterFileFlag(char c);
    void RegisterFileFlag(const char* name, char c);

    // Settings.
    void SetOptionChar(char c);
    void SetLongPrefix(const char* prefix); // only the first two characters count
    void DisablePosixStyle();               // -abc is no longer a cluster
    void EnableDiagnostics();
    void SetHelpOnError(bool on);
    void AddHelpLine(const char* line);
    void ShowHelp();
    // Where the diagnostics and the help go; standard output until set.
    void SetOutput(std::FILE* to);
    void SetExtraLimit(int limit);

    // Parsing.
    void SetCommandLine(int argc, char** argv);
    void SetCommandLine(int extraLimit, int argc, char** argv);
    void ParseCommandLine();
    void ParseCommandLine(int argc, char** argv);
    void ParseCommandLine(int extraLimit, int argc, char** argv);
    void SetResourceFile(const char* name);
    void ParseResourceFile();
    void ParseResourceFile(const char* name);

    // Results.
    const char* ValueOf(const char* name);
    const char* ValueOf(char c);
    bool FlagOf(const char* name);
    bool FlagOf(char c);
    bool HasArguments() const;
    // How many command-line arguments were not understood (unknown options,
    // values given to flags, words that are no option), whether or not the
    // diagnostics are printed.
    int CommandLineProblems() const;
    int ExtraCount() const;
    const char* ExtraArgument(int i) const;

private:
    struct LongEntry {
        const char* name;
        OptionKind kind;
        int slot;
    };
    struct CharEntry {
        char name;
        OptionKind kind;
        int slot;
    };
    using KindTest = bool (*)(OptionKind);

    void Register(const char* name, OptionKind kind);
    void Register(char c, OptionKind kind);
    void Register(const char* name, char c, OptionKind kind);
    void AddLong(const char* name, OptionKind kind, int slot);
    void AddChar(char c, OptionKind kind, int slot);
    void AddHelp(const char* line);

    // Allocates the value slots on first use; false while nothing is registered.
    bool ValuesReady();
    void Store(int slot, std::string_view value);
    const char* Stored(int slot) const;
    // Values are stored in the slot of the first entry with the name, whatever
    // its kind, because look-ups read that entry too.
    int LongSlot(std::string_view name) const;
    int CharSlot(char c) const;
    const LongEntry* FindLong(std::string_view name, KindTest accepts) const;
    const CharEntry* FindChar(char c, KindTest accepts) const;

    // Each returns the slot of a value option whose value is the next
    // argument, or -1.
    int ParseArgument(int i);
    int LongArgument(std::string_view text);
    int ClusterScan(std::string_view text);
    void RecordExtra(int i);
    bool HasLongPrefix(const char* arg) const;

    void ParseLine(std::string_view line);
    void FileOption(std::string_view name, const std::string_view* value);
    std::string_view Trim(std::string_view text) const;

    // A command-line diagnostic is counted and may be followed by the help;
    // a resource file's never is.
    void Diagnose(const char* message, std::string_view what, bool commandLine);

    int argc = 0;
    char** argv = nullptr;
    const char* resourceFile = nullptr;
    std::vector<int> extras; // indices into argv
    int extraLimit = 0;      // 0: the argument count

    std::vector<LongEntry> longs;
    std::size_t longCapacity;
    std::vector<CharEntry> chars;
    std::size_t charCapacity;
    std::vector<const char*> helpLines;
    std::size_t helpCapacity = 3;
    std::FILE* output = stdout;
    int commandLineProblems = 0;

    int slotCount = 0;
    std::vector<std::optional<std::string>> values;

    char optionChar = '-';
    std::string longPrefix = "--"; // at most two characters
    static constexpr char equalsChar = '=';
    static constexpr char commentChar = '#';
    static constexpr char delimiter = ':';
    static constexpr char lineEnd = '\n';
    static constexpr char space = ' ';

    bool commandLineGiven = false;
    bool fileGiven = false;
    bool valuesReady = false;
    bool clustersOn = true;
    bool diagnosticsOn = false;
    bool helpPending = true;
    bool hasArguments = false;
    bool helpOnError = false;
};
