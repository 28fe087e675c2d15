// Feeds arbitrary resource files to the option parser. The first byte picks
// the parser's settings (FuzzOptions.h); the rest is the file.
#include "FuzzOptions.h"
#include "MemoryFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static MemoryFile file;
    file.Fill(data + 1, size - 1);

    auto parser = MakeFuzzParser(data[0]);
    parser->ParseResourceFile(file.Path().c_str());
    QueryEverything(*parser, 0, nullptr);
    return 0;
}
