// The desktop game's usage text: its options, its keys and pad buttons, and
// where it keeps its settings and log. Printed by --help and after an option
// the game does not know.
#pragma once

#include <vector>

namespace DesktopUsage {

// The lines of the usage, without line ends. They live until the program
// ends; the folder for written files must be chosen before the first call.
const std::vector<const char*>& Lines();

} // namespace DesktopUsage
