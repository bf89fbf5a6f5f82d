// The world-loading screen: covers the scene while a world's lands are replaced and shows how
// much of the load is done. Its title tells where the player is going: the next lands on the way
// up (a world further along the course), or the name and description of the world it loads (the
// hub after a restart, a world further down).
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/screens/CharacterPreviewC.h"
#include "engine/ui/Text.h"
#include "extension/gui/BaseGUI.h"

#include <string>

class CharacterModelC;


class LoadWorldGUIC : public KeloExtension::GUI::BaseGUI {
public:
    // Where the model of the skin in use stands, falling, while the world loads.
    engine::Ref<engine::GameObject> modelParent;
    engine::Ref<engine::Text> loadingPercent;
    // A bar that fills with the percentage, if the template has one.
    engine::Ref<engine::Image> progressFill;
    engine::Ref<CharacterModelC> currentModel;
    // When set, the model stands on this preview's stage and shows through its picture.
    engine::Ref<CharacterPreviewC> preview;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> subtitleText;
    // The title and subtitle on the way up the course.
    std::string nextTitle = "NEXT WORLD";
    std::string nextSubtitle = "The next lands are on their way up";

    void Open() override;
    void OnDestroy() override;
    // `percent` is the fraction done, 0 to 1: "Loading: 33.33%".
    void UpdateLoadPercent(float percent);
    // The percentage rounded to two decimals, without trailing zeros ("50", "66.67").
    static std::string PercentText(float percent);

    static void Describe(engine::FieldList& f) {
        f.field("modelParent", &LoadWorldGUIC::modelParent).field("loadingPercent", &LoadWorldGUIC::loadingPercent)
            .field("progressFill", &LoadWorldGUIC::progressFill).field("preview", &LoadWorldGUIC::preview)
            .field("titleText", &LoadWorldGUIC::titleText).field("subtitleText", &LoadWorldGUIC::subtitleText)
            .field("nextTitle", &LoadWorldGUIC::nextTitle).field("nextSubtitle", &LoadWorldGUIC::nextSubtitle);
    }

protected:
    void SetUp() override;

private:
    void ShowModel();
    void ShowDestination();

private:
    engine::EventToken progressToken;
};
ENGINE_SERIALIZABLE(LoadWorldGUIC);
