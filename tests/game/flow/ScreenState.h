// Whether a screen of the screen controller has been created and is showing.
#pragma once

#include "extension/gui/GUIController.h"

#include <string>

namespace testsupport {

inline bool IsScreenOpen(const std::string& guiName) {
    auto& guis = KeloExtension::GUI::GUIController::Ins()->instantiatedGUIs;
    auto it = guis.find(guiName);
    return it != guis.end() && it->second && it->second->gameObject().ActiveInHierarchy();
}

} // namespace testsupport
