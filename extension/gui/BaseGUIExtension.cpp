#include "extension/gui/BaseGUIExtension.h"

#include "engine/assets/TypeRegistry.h"
#include "extension/gui/BaseGUI.h"

#include <algorithm>

namespace KeloExtension::GUI {

std::vector<std::string> BaseGUIExtension::AllImplements() {
    std::vector<std::string> names;
    for (const engine::TypeInfo* type : engine::TypeRegistry::All()) {
        if (!type->IsComponent()) continue;
        // A detached instance is only asked what it is, never woken.
        std::unique_ptr<engine::Object> probe = type->create();
        if (dynamic_cast<BaseGUI*>(probe.get())) names.push_back(type->name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace KeloExtension::GUI
