/*
 * Registration fills the long-name and character tables, and each entry carries the index of a
 * value slot; parsing later fills that slot table with copies of the text it finds. ValuesReady
 * allocates the slots on the first parse or look-up, sized by the slot count reached so far, which
 * is why every registration must come first. The command line goes through ParseArgument, which
 * hands off to LongArgument or ClusterScan and returns a pending slot when a value option takes
 * the next argument. The resource file is read whole, split into lines and handled by ParseLine
 * and FileOption. Problems go through Diagnose, which counts command-line ones and prints only
 * when diagnostics are on.
 */
#include "OptionParser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

namespace {

// Message prefixes that Diagnose prints before the offending text.
const char* const unknownCommandOption = "Unknown command argument option : ";
const char* const ignoringExtra = "Ignoring extra argument: ";
const char* const unknownFileOption = "Unknown option in resourcefile : ";
// Stored as the value of every flag that is set; FlagOf is true only for this exact text, so a
// value option given "true" also reads as a set flag.
const char* const flagValue = "true";

// Output goes through stdio without allocating, so the out-of-memory
// messages can still be printed.
void Print(std::string_view text, std::FILE* to = stdout)
{
    // An empty view, including a default one with a null data pointer, writes nothing.
    if (!text.empty())
        std::fwrite(text.data(), 1, text.size(), to);
}

void Print(const char* text, std::FILE* to = stdout)
{
    if (text)
        std::fputs(text, to);
}

void PrintLineEnd(std::FILE* to = stdout)
{
    std::fputc('\n', to);
    // Each line end flushes, so a message is complete on its stream as soon as its line ends.
    std::fflush(to);
}

// Running out of memory for the parser's own tables ends the program. The
// status is a failure one: a caller or script must not take the abort for a
// normal end.
[[noreturn]] void ExitOutOfMemory(bool blankLine)
{
    Print("Exiting.");
    PrintLineEnd();
    if (blankLine)
        PrintLineEnd();
    std::exit(EXIT_FAILURE);
}

// Prints which option or help line was being added, inside quotes that the adding text opens, then
// exits; since it never returns, AddLong, AddChar and AddHelp can push_back unconditionally after
// it.
[[noreturn]] void NoExtraMemory(const char* adding, std::string_view what)
{
    PrintLineEnd();
    Print("OPTIONS ERROR : Failed allocating extra memory ");
    PrintLineEnd();
    Print(adding);
    Print(what);
    Print("\"");
    PrintLineEnd();
    ExitOutOfMemory(true);
}

// Makes room for one more entry, doubling the capacity when the table is
// full; false when the memory cannot be had. A capacity of 0 grows to 1.
template <class T>
bool MakeRoom(std::vector<T>& table, std::size_t& capacity)
{
    if (table.size() < capacity)
        return true;
    // Capacity 10 with 10 entries grows to 20; the tracked capacity changes only after reserve
    // succeeded, so a failure leaves both as they were.
    const std::size_t grown = capacity == 0 ? 1 : capacity * 2;
    try {
        table.reserve(grown);
    } catch (const std::exception&) { // bad_alloc, or length_error past the vector's limit
        return false;
    }
    capacity = grown;
    return true;
}

// Kind tests passed as KindTest to FindLong and FindChar: OnCommandLine accepts the four kinds not
// tied to the file, and IsFileValue and IsFileFlag accept the values and the flags usable in a
// file.
bool IsValue(OptionKind kind)
{
    return kind == ValueEverywhere || kind == ValueCommandLine || kind == ValueFile;
}
bool OnCommandLine(OptionKind kind)
{
    return kind != ValueFile && kind != FlagFile;
}
bool IsFileValue(OptionKind kind)
{
    return kind == ValueEverywhere || kind == ValueFile;
}
bool IsFileFlag(OptionKind kind)
{
    return kind == FlagEverywhere || kind == FlagFile;
}

// Lets unique_ptr close the file on every return from ReadText.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads a file up to its end or its first NUL, where the text ends as a C
// string would (which also bounds a read of an endless device); false when
// it cannot be opened or read, a folder say. Plain stdio, because a stream's
// read error would throw.
bool ReadText(const char* name, std::string& text)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name, "rb"));
    if (!file)
        return false;
    char block[4096];
    std::size_t got;
    // Only the part before a NUL is kept: for a block "ab\0cd" the text gains "ab" and reading
    // stops.
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
        const void* nul = std::memchr(block, '\0', got);
        text.append(block, nul ? static_cast<const char*>(nul) - block : got);
        if (nul)
            return true;
    }
    // fread giving 0 means end of file or an error; ferror tells them apart, so a read that fails
    // midway, as on a folder, returns false and ParseResourceFile parses none of the partial text.
    return !std::ferror(file.get());
}

// Accepts every kind, so LongSlot and CharSlot find an entry whichever kind it has.
bool AnyKind(OptionKind)
{
    return true;
}

// A null name becomes an empty view so the out-of-memory message can still print it.
std::string_view NameOf(const char* name)
{
    return name ? std::string_view(name) : std::string_view();
}

} // namespace

OptionParser::OptionParser()
    : OptionParser(10, 10)
{
}

OptionParser::OptionParser(int capacity)
    : OptionParser(capacity, capacity)
{
}

// Negative capacities become 0, which MakeRoom grows to 1 on the first registration.
OptionParser::OptionParser(int longCapacity, int charCapacity)
    : longCapacity(static_cast<std::size_t>(std::max(longCapacity, 0)))
    , charCapacity(static_cast<std::size_t>(std::max(charCapacity, 0)))
{
    // Any failure to reserve the three tables ends the program here.
    try {
        longs.reserve(this->longCapacity);
        chars.reserve(this->charCapacity);
        helpLines.reserve(helpCapacity);
    } catch (const std::exception&) {
        PrintLineEnd();
        Print("OPTIONS ERROR : Failed allocating memory");
        PrintLineEnd();
        ExitOutOfMemory(false);
    }
}

OptionParser::~OptionParser() = default;

void OptionParser::RegisterValue(const char* name)
{
    Register(name, ValueEverywhere);
}
void OptionParser::RegisterValue(char c)
{
    Register(c, ValueEverywhere);
}
void OptionParser::RegisterValue(const char* name, char c)
{
    Register(name, c, ValueEverywhere);
}
void OptionParser::RegisterCommandValue(const char* name)
{
    Register(name, ValueCommandLine);
}
void OptionParser::RegisterCommandValue(char c)
{
    Register(c, ValueCommandLine);
}
void OptionParser::RegisterCommandValue(const char* name, char c)
{
    Register(name, c, ValueCommandLine);
}
void OptionParser::RegisterFileValue(const char* name)
{
    Register(name, ValueFile);
}
void OptionParser::RegisterFileValue(char c)
{
    Register(c, ValueFile);
}
void OptionParser::RegisterFileValue(const char* name, char c)
{
    Register(name, c, ValueFile);
}
void OptionParser::RegisterFlag(const char* name)
{
    Register(name, FlagEverywhere);
}
void OptionParser::RegisterFlag(char c)
{
    Register(c, FlagEverywhere);
}
void OptionParser::RegisterFlag(const char* name, char c)
{
    Register(name, c, FlagEverywhere);
}
void OptionParser::RegisterCommandFlag(const char* name)
{
    Register(name, FlagCommandLine);
}
void OptionParser::RegisterCommandFlag(char c)
{
    Register(c, FlagCommandLine);
}
void OptionParser::RegisterCommandFlag(const char* name, char c)
{
    Register(name, c, FlagCommandLine);
}
void OptionParser::RegisterFileFlag(const char* name)
{
    Register(name, FlagFile);
}
void OptionParser::RegisterFileFlag(char c)
{
    Register(c, FlagFile);
}
void OptionParser::RegisterFileFlag(const char* name, char c)
{
    Register(name, c, FlagFile);
}

// slotCount++ hands each registration the next slot index, starting at 0.
void OptionParser::Register(const char* name, OptionKind kind)
{
    AddLong(name, kind, slotCount++);
}

void OptionParser::Register(char c, OptionKind kind)
{
    AddChar(c, kind, slotCount++);
}

// Both entries get the same slot, so a value given through the long name or the character is read
// back through either.
void OptionParser::Register(const char* name, char c, OptionKind kind)
{
    const int slot = slotCount++;
    AddLong(name, kind, slot);
    AddChar(c, kind, slot);
}

void OptionParser::AddLong(const char* name, OptionKind kind, int slot)
{
    if (!MakeRoom(longs, longCapacity))
        NoExtraMemory("While adding the option : \"", NameOf(name));
    longs.push_back({name, kind, slot});
}

void OptionParser::AddChar(char c, OptionKind kind, int slot)
{
    // With POSIX style off, the character is not entered, yet the slot is already taken, so the
    // long name of a pair still works; characters registered before DisablePosixStyle stay in the
    // table.
    if (!clustersOn) {
        if (diagnosticsOn) {
            Print("Ignoring the option character \"");
            Print(std::string_view(&c, 1));
            Print("\" ( POSIX options are turned off )");
            PrintLineEnd();
        }
        return;
    }
    if (!MakeRoom(chars, charCapacity))
        NoExtraMemory("While adding the option: \"", std::string_view(&c, 1));
    chars.push_back({c, kind, slot});
}

void OptionParser::AddHelp(const char* line)
{
    if (!MakeRoom(helpLines, helpCapacity))
        NoExtraMemory("While adding the usage/help  : \"", NameOf(line));
    helpLines.push_back(line);
}

void OptionParser::SetOptionChar(char c)
{
    optionChar = c;
}

void OptionParser::SetLongPrefix(const char* prefix)
{
    // strnlen keeps at most the first two characters; an empty prefix turns long-prefix matching
    // off, because HasLongPrefix requires a non-empty prefix.
    if (prefix)
        longPrefix.assign(prefix, strnlen(prefix, 2));
}

void OptionParser::DisablePosixStyle()
{
    clustersOn = false;
}
void OptionParser::EnableDiagnostics()
{
    diagnosticsOn = true;
}
void OptionParser::SetHelpOnError(bool on)
{
    helpOnError = on;
}
void OptionParser::AddHelpLine(const char* line)
{
    AddHelp(line);
}

void OptionParser::ShowHelp()
{
    // helpPending makes the help print at most once per parser, however many errors ask for it.
    if (!helpPending)
        return;
    helpPending = false;
    PrintLineEnd(output);
    for (const char* line : helpLines) {
        Print(line, output);
        PrintLineEnd(output);
    }
    PrintLineEnd(output);
}

void OptionParser::SetOutput(std::FILE* to)
{
    // A null stream falls back to standard output.
    output = to ? to : stdout;
}

int OptionParser::CommandLineProblems() const
{
    return commandLineProblems;
}

void OptionParser::SetExtraLimit(int limit)
{
    extraLimit = limit;
}

void OptionParser::SetCommandLine(int argc, char** argv)
{
    // Recorded extra arguments index the old vector; they go with it.
    extras.clear();
    // A null argv counts as no arguments, so the parse loop never indexes it.
    this->argc = argv ? argc : 0;
    this->argv = argv;
    hasArguments = this->argc > 1;
    commandLineGiven = true;
}

void OptionParser::SetCommandLine(int extraLimit, int argc, char** argv)
{
    SetExtraLimit(extraLimit);
    SetCommandLine(argc, argv);
}

void OptionParser::ParseCommandLine()
{
    // Nothing is parsed without a command line or while no option is registered.
    if (!commandLineGiven || !ValuesReady())
        return;
    // A limit of 0 lets every argument be kept as an extra; the count is written back, so after
    // one parse the limit stays at that argument count.
    if (extraLimit == 0)
        extraLimit = argc;
    extras.clear();
    // Argument 0 is the program name and is skipped.
    for (int i = 1; i < argc; ++i) {
        const int pending = ParseArgument(i);
        // A value option as the last argument gets no value.
        if (pending >= 0 && i < argc - 1) {
            // The consumed argument is stored as it stands even if it starts with the option
            // character: "--level -x" stores "-x".
            ++i;
            if (argv[i])
                Store(pending, argv[i]);
        }
    }
}

void OptionParser::ParseCommandLine(int argc, char** argv)
{
    SetCommandLine(argc, argv);
    ParseCommandLine();
}

void OptionParser::ParseCommandLine(int extraLimit, int argc, char** argv)
{
    SetCommandLine(extraLimit, argc, argv);
    ParseCommandLine();
}

int OptionParser::ParseArgument(int i)
{
    const char* arg = argv[i];
    if (!arg)
        return -1;
    // The long prefix is tested first, so with the defaults "--name" is long and "-abc" reaches
    // the option-character branch.
    if (HasLongPrefix(arg))
        return LongArgument(arg + longPrefix.size());
    // With clusters off, a single option character also introduces a long name, as in "-name".
    if (arg[0] != '\0' && arg[0] == optionChar)
        return clustersOn ? ClusterScan(arg + 1) : LongArgument(arg + 1);
    // Anything else, an empty argument included, is an extra word.
    RecordExtra(i);
    return -1;
}

bool OptionParser::HasLongPrefix(const char* arg) const
{
    return !longPrefix.empty() && std::strncmp(arg, longPrefix.c_str(), longPrefix.size()) == 0;
}

void OptionParser::RecordExtra(int i)
{
    // Every word that is no option is reported as unknown and counted, whether it is kept or not.
    if (static_cast<long long>(extras.size()) < extraLimit)
        extras.push_back(i);
    else
        Diagnose(ignoringExtra, argv[i], true);
    Diagnose(unknownCommandOption, argv[i], true);
}

int OptionParser::LongArgument(std::string_view text)
{
    // An equals sign at position 0 does not split, so "--=x" looks up the name "=x".
    const std::size_t equals = text.find(equalsChar);
    const bool hasValuePart = equals != std::string_view::npos && equals != 0;
    const std::string_view name = hasValuePart ? text.substr(0, equals) : text;

    // Only entries usable on the command line are found here; a file-only name is reported as
    // unknown.
    const LongEntry* entry = FindLong(name, OnCommandLine);
    if (!entry) {
        Diagnose(unknownCommandOption, name, true);
        if (hasValuePart)
            Diagnose(unknownCommandOption, text, true);
        return -1;
    }
    const int slot = LongSlot(name);
    if (!IsValue(entry->kind)) {
        Store(slot, flagValue);
        // A flag takes no value: the part after the equals sign is dropped.
        if (hasValuePart)
            Diagnose(unknownCommandOption, text, true);
        return -1;
    }
    // A value option without "=value" returns its slot, so ParseCommandLine takes the next
    // argument as its value.
    if (!hasValuePart)
        return slot;
    // For "--level=3" the name is "level" and "3" is stored; "--level=" stores an empty value.
    Store(slot, text.substr(equals + 1));
    return -1;
}

int OptionParser::ClusterScan(std::string_view text)
{
    // Characters are looked up in turn: flags are set and the scan goes on, while the first value
    // character ends the cluster and takes the rest of the text or, when it is last, the next
    // argument.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const CharEntry* entry = FindChar(c, OnCommandLine);
        if (!entry) {
            Diagnose(unknownCommandOption, std::string_view(&c, 1), true);
            continue;
        }
        const int slot = CharSlot(c);
        if (!IsValue(entry->kind)) {
            Store(slot, flagValue);
            continue;
        }
        if (i + 1 == text.size())
            return slot;
        std::size_t start = i + 1;
        // Spaces and equals signs after a value character are skipped, so for a value character v,
        // "-v=3" and "-v3" both store "3".
        while (start < text.size() && (text[start] == space || text[start] == equalsChar))
            ++start;
        Store(slot, text.substr(start));
        return -1;
    }
    // Each character has been named already, known or not; only an option
    // character standing alone is left to report.
    if (text.empty())
        Diagnose(unknownCommandOption, text, true);
    return -1;
}

void OptionParser::SetResourceFile(const char* name)
{
    resourceFile = name;
    // A null name marks no file, and ParseResourceFile then does nothing.
    fileGiven = name != nullptr;
}

void OptionParser::ParseResourceFile()
{
    if (!fileGiven || !ValuesReady())
        return;
    std::string text;
    // An unreadable file is skipped with no diagnostic and no count.
    if (!ReadText(resourceFile, text))
        return;

    std::string_view rest = text;
    // Text after the last line end is not a line.
    for (std::size_t end = rest.find(lineEnd); end != std::string_view::npos;
         end = rest.find(lineEnd)) {
        ParseLine(rest.substr(0, end));
        // end + 1 skips only the '\n'; a CR before it stays in the line and survives Trim, which
        // removes only spaces.
        rest.remove_prefix(end + 1);
    }
}

void OptionParser::ParseResourceFile(const char* name)
{
    SetResourceFile(name);
    ParseResourceFile();
}

void OptionParser::ParseLine(std::string_view line)
{
    // Empty lines and lines whose first character is '#' are ignored; a '#' later in a line is
    // kept.
    if (line.empty() || line.front() == commentChar)
        return;
    const std::size_t split = line.find(delimiter);
    // A line is a flag when it has no ':' or starts or ends with one; the whole trimmed line,
    // colon included, is then the flag name, so "v:" looks up "v:".
    const bool flagLine = line.front() == delimiter || line.back() == delimiter ||
                          line.size() <= 2 || split == std::string_view::npos;
    if (flagLine) {
        FileOption(Trim(line), nullptr);
        return;
    }
    // Only the first ':' splits, so "path: c:/x" gives the name "path" and the value "c:/x".
    const std::string_view value = Trim(line.substr(split + 1));
    FileOption(Trim(line.substr(0, split)), &value);
}

void OptionParser::FileOption(std::string_view name, const std::string_view* value)
{
    const KindTest accepts = value ? IsFileValue : IsFileFlag;
    int slot = -1;
    // A one-character name is tried as a character option first, then as a long name; a value line
    // naming a flag matches neither and is reported as unknown.
    if (name.size() == 1 && FindChar(name[0], accepts))
        slot = CharSlot(name[0]);
    else if (FindLong(name, accepts))
        slot = LongSlot(name);
    if (slot < 0) {
        Diagnose(unknownFileOption, name, false);
        return;
    }
    // A flag line stores "true", the same text a command-line flag stores.
    Store(slot, value ? *value : std::string_view(flagValue));
}

std::string_view OptionParser::Trim(std::string_view text) const
{
    // Only spaces are trimmed, and an all-space text becomes empty.
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

const char* OptionParser::ValueOf(const char* name)
{
    if (!name || !ValuesReady())
        return nullptr;
    // The name is matched over all kinds, so any option is read back the same way wherever its
    // value came from.
    return Stored(LongSlot(name));
}

const char* OptionParser::ValueOf(char c)
{
    if (!ValuesReady())
        return nullptr;
    return Stored(CharSlot(c));
}

bool OptionParser::FlagOf(const char* name)
{
    const char* value = ValueOf(name);
    return value && std::strcmp(value, flagValue) == 0;
}

bool OptionParser::FlagOf(char c)
{
    const char* value = ValueOf(c);
    return value && std::strcmp(value, flagValue) == 0;
}

bool OptionParser::HasArguments() const
{
    return hasArguments;
}

int OptionParser::ExtraCount() const
{
    return static_cast<int>(extras.size());
}

const char* OptionParser::ExtraArgument(int i) const
{
    // An index outside the recorded extras gives null.
    if (i < 0 || i >= ExtraCount())
        return nullptr;
    return argv[extras[static_cast<std::size_t>(i)]];
}

bool OptionParser::ValuesReady()
{
    // The slot table is sized once from slotCount; with nothing registered it stays unallocated,
    // and every parse and look-up returns early.
    if (!valuesReady && slotCount > 0) {
        values.assign(static_cast<std::size_t>(slotCount), std::nullopt);
        valuesReady = true;
    }
    return valuesReady;
}

// Options registered after the slots were allocated have no slot: their
// values are neither stored nor found.
void OptionParser::Store(int slot, std::string_view value)
{
    // Each store copies the text and replaces any earlier one, so the last occurrence wins, and a
    // file parsed after the command line overrides it.
    if (slot >= 0 && static_cast<std::size_t>(slot) < values.size())
        values[static_cast<std::size_t>(slot)] = std::string(value);
}

const char* OptionParser::Stored(int slot) const
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= values.size())
        return nullptr;
    const std::optional<std::string>& value = values[static_cast<std::size_t>(slot)];
    return value ? value->c_str() : nullptr;
}

int OptionParser::LongSlot(std::string_view name) const
{
    const LongEntry* entry = FindLong(name, AnyKind);
    return entry ? entry->slot : -1;
}

int OptionParser::CharSlot(char c) const
{
    const CharEntry* entry = FindChar(c, AnyKind);
    return entry ? entry->slot : -1;
}

const OptionParser::LongEntry* OptionParser::FindLong(std::string_view name, KindTest accepts) const
{
    // A null long name never matches.
    for (const LongEntry& entry : longs)
        if (entry.name && name == entry.name && accepts(entry.kind))
            return &entry;
    return nullptr;
}

const OptionParser::CharEntry* OptionParser::FindChar(char c, KindTest accepts) const
{
    for (const CharEntry& entry : chars)
        if (entry.name == c && accepts(entry.kind))
            return &entry;
    return nullptr;
}

// The count is raised before the diagnostics check, and the help follows only a printed
// command-line diagnostic.
void OptionParser::Diagnose(const char* message, std::string_view what, bool commandLine)
{
    if (commandLine)
        ++commandLineProblems;
    if (!diagnosticsOn)
        return;
    Print(message, output);
    Print(what, output);
    PrintLineEnd(output);
    if (commandLine && helpOnError)
        ShowHelp();
}
