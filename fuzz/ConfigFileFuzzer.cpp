// Feeds arbitrary bytes to the settings reader, as a hand-edited or damaged
// tarvolin.cfg would, then runs the typed look-ups the game makes on every
// entry read.
#include "ConfigFile.h"
#include "FuzzCheck.h"
#include "MemoryFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MemoryFile file;
    file.Fill(data, size);

    ConfigFile config;
    config.Read(file.Path());
    for (const ConfigFile::Entry& entry : config.Entries()) {
        FUZZ_CHECK(config.Has(entry.first));
        // The first entry with a key answers for it.
        const std::string value = config.Get(entry.first);
        config.GetInt(entry.first);
        FUZZ_CHECK(config.GetBool(entry.first) == (value == "true" || value == "1"));
    }
    return 0;
}
