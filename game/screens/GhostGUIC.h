// The ghosts pop-up, opened from the settings: the switch that shows or hides ghosts, the best
// time of the land the player stands on and of the whole course with the day each was set, the
// best ghost of that land shared as a file (downloaded in the browser, saved in the data folder
// on the desktop), and, where the platform has a file picker (the browser), a ghost file a
// friend shared loaded; a line says for a moment how it went.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "extension/gui/BasePopupGUI.h"

#include <optional>
#include <string>

class GhostGUIC : public KeloExtension::GUI::BasePopupGUI {
public:
    engine::Ref<engine::Text> landBestText;
    engine::Ref<engine::Text> courseBestText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> shareButton;
    engine::Ref<engine::Button> loadButton;
    float messageSeconds = 3; // of real time: the settings below pause the game

    void Open() override;
    void Share();
    void Load();
    // Shows `message` (a pattern, its places filled by `values`) for a moment, and writes
    // `detail` (the reason) to the log.
    void Say(std::string message, std::initializer_list<std::string> values, const std::string& detail);

    void Update() override;

    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("landBestText", &GhostGUIC::landBestText)
            .field("courseBestText", &GhostGUIC::courseBestText)
            .field("messageText", &GhostGUIC::messageText)
            .field("shareButton", &GhostGUIC::shareButton)
            .field("loadButton", &GhostGUIC::loadButton)
            .field("messageSeconds", &GhostGUIC::messageSeconds).Range(0, 60);
    }

protected:
    void SetUp() override;

private:
    void ShowBests();

    float messageLeft = 0;
    std::optional<float> shareX; // the share button's place beside the load button
};
ENGINE_SERIALIZABLE(GhostGUIC);
