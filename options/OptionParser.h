// Command-line and resource-file option parser.
//
// The program registers the options it knows, by long name, by one
// character, or both, and by kind (a value or a flag; accepted on the command
// line, in a resource file, or in both). After parsing, values and flags are
// fetched by name. Bad input never stops the program: unknown options are
// skipped, and diagnostics are printed to standard output only when switched
// on. The shell embeds one parser and registers "level" before parsing.
//
// Option names, help lines, the resource file name and the argument vector
// belong to the caller and must outlive the parser; values are copied.
#pragma once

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
    int ExtraCount() const;
    const char* ExtraArgument(int i) const;

private:
    // (fields: see the implementation)
};
