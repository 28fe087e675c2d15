// The option set both option-parser fuzz targets parse against: options of
// every kind, by long name, by character and by both, with diagnostics on so
// that the message paths run too. The first input byte picks the parser's
// settings, so one corpus covers clusters on and off, help on error, the
// extra limit and small tables that have to grow.
#pragma once

#include "OptionParser.h"

#include <memory>

// Builds a parser with the settings the byte selects and registers the set.
std::unique_ptr<OptionParser> MakeFuzzParser(unsigned char setup);

// Reads every registered value and flag back and checks the extra arguments;
// argv is the vector the parser was given (null for a resource file).
void QueryEverything(OptionParser& parser, int argc, char** argv);

// Diagnostics go to standard output; libFuzzer reports on standard error.
void SilenceStandardOutput();
