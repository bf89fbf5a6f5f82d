// Opens and closes screens by type. A screen is created from its template ("GUI/<class name>")
// the first time it is asked for, kept under the controller for the rest of the run, and
// reopened from then on. Screens are independent: opening one never closes or hides another.
#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "extension/AutoInstantiateSingletonKelo.h"
#include "extension/gui/BaseGUI.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace KeloExtension::GUI {

class GUIController : public AutoInstantiateSingletonKelo<GUIController> {
public:
    bool showLog = false;
    std::map<std::string, engine::Ref<BaseGUI>> instantiatedGUIs;
    engine::Ref<engine::Component> mainCamera;
    std::string resourcePath = "GUI/";

    // Finds a screen template's root screen by resource path; none when there is no such
    // template. The game's resources by default; tests and tools may put their own in (an empty
    // source restores the resources).
    using TemplateSource = std::function<BaseGUI*(const std::string& path)>;
    static void SetTemplateSource(TemplateSource source);

    template <class T>
    T* Open() {
        T* gui = GetGUI<T>();
        if (gui) gui->Open();
        return gui;
    }
    template <class T>
    T* Close() {
        T* gui = GetGUI<T>();
        if (gui) gui->Close();
        return gui;
    }
    BaseGUI* Open(const std::string& guiName);
    BaseGUI* Close(const std::string& guiName);
    // Closes every screen created so far, open or not.
    void HideAllGUI();

    // Also hands the store-rating offer the way to open the rating pop-up.
    void Awake() override;

    void LogInfor(const std::string& content) const;
    void LogError(const std::string& content) const;

private:
    template <class T>
    T* GetGUI() {
        return GetGUI<T>(engine::ShortTypeName(typeid(T)));
    }
    template <class T>
    T* GetGUI(const std::string& guiName) {
        // Every screen is a BaseGUI; casting to it is no test (and GCC warns of one).
        BaseGUI* gui = Find(guiName, [](BaseGUI& g) {
            if constexpr (std::is_same_v<T, BaseGUI>) return true;
            else return dynamic_cast<T*>(&g) != nullptr;
        }, engine::ShortTypeName(typeid(T)));
        return static_cast<T*>(gui);
    }
    BaseGUI* Find(const std::string& guiName, bool (*isWanted)(BaseGUI&), const std::string& typeName);
    BaseGUI* LoadTemplate(const std::string& path) const;
};

} // namespace KeloExtension::GUI
