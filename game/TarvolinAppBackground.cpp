// The menu background: "menu.png" of the chosen skin's folder (the default
// images' own for the default skin), drawn whole behind the menus, the
// credits and the screens at the end of a game. A skin without one leaves
// those screens black. The picture is read again only when the skin changes.
#include "TarvolinApp.h"

#include "FileExists.h"

namespace {

const std::string ImageFolder = "data/images/";
const char* const MenuBackgroundFile = "menu.png";

} // namespace

fwSDLImage* TarvolinApp::MenuBackground()
{
    const char* chosen = ChosenSkin();
    const std::string folder = *chosen ? ImageFolder + chosen + "/" : ImageFolder;
    if (folder != menuBackgroundFolder) {
        menuBackgroundFolder = folder;
        menuBackground.reset();
        const std::string path = folder + MenuBackgroundFile;
        // Only a picture that is there is loaded: its absence is no fault.
        auto image = std::make_unique<fwSDLImage>();
        if (FileExists(path.c_str()) && image->LoadFromFile(path.c_str()))
            menuBackground = std::move(image);
    }
    return menuBackground.get();
}
