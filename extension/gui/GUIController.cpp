/*
 * Turns a screen name into a live screen: looks it up among those already created, otherwise loads
 * a template, checks its type and clones it under the controller. Opening and closing by name both
 * go through that lookup and then call the screen itself. The template source is shared by the
 * whole program and goes before the resources when set.
 */
#include "extension/gui/GUIController.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "extension/GameExtensions.h"
#include "extension/gui/RateGUI.h"

#include <vector>

namespace KeloExtension::GUI {
namespace {
GUIController::TemplateSource& Source() {
    static GUIController::TemplateSource source;
    return source;
}
} // namespace

void GUIController::SetTemplateSource(TemplateSource source) { Source() = std::move(source); }

void GUIController::Awake() {
    // The controller is looked up when the callback runs, so the callback holds no pointer to this
    // one.
    GameExtensions::openRateScreen = [] { GUIController::Ins()->Open<RateGUI>(); };
}

BaseGUI* GUIController::LoadTemplate(const std::string& path) const {
    return Source() ? Source()(path) : engine::Resources::Load<BaseGUI>(path);
}

BaseGUI* GUIController::Find(const std::string& guiName, bool (*isWanted)(BaseGUI&), const std::string& typeName) {
    // An entry whose screen was destroyed reads as empty and falls through; the new screen then
    // replaces it under the same name.
    if (auto it = instantiatedGUIs.find(guiName); it != instantiatedGUIs.end() && it->second) {
        if (isWanted(*it->second)) return it->second.Get();
        // A name stays bound to the screen made for it; asking for another type is a mistake.
        LogError(guiName + " is a " + it->second->GuiName() + ", not a " + typeName + ".");
        return nullptr;
    }
    BaseGUI* prefab = LoadTemplate(resourcePath + guiName);
    // The type is checked on the template, so a wrong one is refused before anything is created.
    if (!prefab || !isWanted(*prefab)) {
        LogError("Cant find " + guiName + ". Please check path and prefab name to instantiate this GUI.");
        return nullptr;
    }
    LogInfor("Instantiated GUI: " + guiName);
    engine::CloneMap map;
    engine::GameObject* copy = engine::Instantiate(prefab->gameObject(), &transform(), false, &map);
    copy->SetName(guiName);
    // The map leads from a template object to its copy, which gives the copy's own screen
    // component without a search.
    auto found = map.find(prefab);
    BaseGUI* gui = found == map.end() ? nullptr : static_cast<BaseGUI*>(found->second);
    if (!gui) return nullptr;
    if (engine::Canvas* canvas = gui->MainCanvas()) canvas->worldCamera = mainCamera;
    instantiatedGUIs[guiName] = gui;
    return gui;
}

BaseGUI* GUIController::Open(const std::string& guiName) {
    BaseGUI* gui = GetGUI<BaseGUI>(guiName);
    if (gui) gui->Open();
    return gui;
}

BaseGUI* GUIController::Close(const std::string& guiName) {
    BaseGUI* gui = GetGUI<BaseGUI>(guiName);
    if (gui) gui->Close();
    return gui;
}

void GUIController::HideAllGUI() {
    std::vector<engine::Ref<BaseGUI>> all;
    // Closing works on a snapshot, so screen code that changes the map cannot disturb the loop.
    for (auto& [name, gui] : instantiatedGUIs) all.push_back(gui);
    for (auto& gui : all)
        if (gui) gui->Close();
}

void GUIController::LogInfor(const std::string& content) const {
    if (showLog) engine::Log::Info("[GuiController] " + content);
}

void GUIController::LogError(const std::string& content) const { engine::Log::Error("[GuiController] " + content); }

} // namespace KeloExtension::GUI
