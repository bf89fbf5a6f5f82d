// Tooling helpers about the game's screens.
#pragma once

#include <string>
#include <vector>

namespace KeloExtension::GUI {

class BaseGUIExtension {
public:
    // The class names of every concrete screen type that content can create, sorted.
    static std::vector<std::string> AllImplements();
};

} // namespace KeloExtension::GUI
