// Feeds arbitrary argument vectors to the option parser. The first byte picks
// the parser's settings (FuzzOptions.h); the rest, cut at each line feed, is
// the arguments after the program name.
#include "FuzzOptions.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> arguments{"tarvolin"};
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        arguments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Without arguments after the name when the input is the setup byte alone.
    if (text.empty())
        arguments.pop_back();

    // Each argument gets an allocation of its exact size, so the sanitizer
    // sees any read past an argument's end; argv[argc] is null as main()
    // receives it.
    std::vector<std::unique_ptr<char[]>> storage;
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        storage.push_back(std::make_unique<char[]>(argument.size() + 1));
        std::memcpy(storage.back().get(), argument.c_str(), argument.size() + 1);
        argv.push_back(storage.back().get());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(arguments.size());

    auto parser = MakeFuzzParser(data[0]);
    parser->ParseCommandLine(argc, argv.data());
    QueryEverything(*parser, argc, argv.data());
    return 0;
}
