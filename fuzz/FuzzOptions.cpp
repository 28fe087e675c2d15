#include "FuzzOptions.h"

#include "FuzzCheck.h"

#include <cstdio>
#include <cstring>

namespace {

// Names outlive the parser, as the caller's names must. The look-ups also
// ask for '0', which marks an empty entry of the character table.
const char* const LongNames[] = {"level", "skin", "speed", "volume", "fps", "ai", "mute", "x"};
const char Characters[] = {'s', 'x', 'v', 'f', 'a', 'm', 'q', 'l', '0'};

// Reads a value to its end, so the sanitizer sees a value that is freed or
// not terminated; no value can be longer than an input.
void ReadThrough(const char* value)
{
    if (value)
        FUZZ_CHECK(std::strlen(value) < 1u << 20);
}

} // namespace

std::unique_ptr<OptionParser> MakeFuzzParser(unsigned char setup)
{
    // Capacities 0 to 3 make the tables grow during registration.
    const int capacity = (setup >> 4) & 3;
    auto parser = std::make_unique<OptionParser>(capacity, capacity);
    parser->EnableDiagnostics();
    // Before the registrations: with clusters off, registering a character
    // prints a message and adds nothing.
    if (setup & 1)
        parser->DisablePosixStyle();
    parser->SetHelpOnError((setup & 2) != 0);
    parser->SetExtraLimit((setup >> 2) & 3);
    if (setup & 0x40)
        parser->SetOptionChar('/');
    if (setup & 0x80)
        parser->SetLongPrefix("+");

    parser->RegisterValue("level"); // the game's one option
    parser->RegisterValue("skin", 's');
    parser->RegisterCommandValue("speed", 'x');
    parser->RegisterFileValue("volume", 'v');
    parser->RegisterFlag("fps", 'f');
    parser->RegisterCommandFlag("ai", 'a');
    parser->RegisterFileFlag("mute", 'm');
    parser->RegisterFlag('q');
    parser->RegisterCommandValue('l');
    // A long name of one character, and a duplicate of an earlier name.
    parser->RegisterFileValue("x");
    parser->RegisterFlag("level");
    parser->AddHelpLine("usage: tarvolin [--level=<file in data/levels/>]");
    parser->AddHelpLine("");
    return parser;
}

void QueryEverything(OptionParser& parser, int argc, char** argv)
{
    for (const char* name : LongNames) {
        ReadThrough(parser.ValueOf(name));
        parser.FlagOf(name);
    }
    for (char c : Characters) {
        ReadThrough(parser.ValueOf(c));
        parser.FlagOf(c);
    }
    // Extra arguments are arguments of the vector, never argument 0.
    for (int i = -1; i <= parser.ExtraCount(); ++i) {
        const char* extra = parser.ExtraArgument(i);
        if (i < 0 || i == parser.ExtraCount()) {
            FUZZ_CHECK(extra == nullptr);
            continue;
        }
        bool found = false;
        for (int k = 1; k < argc; ++k)
            found = found || argv[k] == extra;
        FUZZ_CHECK(found);
    }
    parser.ShowHelp();
}

void SilenceStandardOutput()
{
    FUZZ_CHECK(std::freopen("/dev/null", "w", stdout) != nullptr);
}
