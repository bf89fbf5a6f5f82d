// The world-loading screen: covers the scene while a world's lands are replaced and shows how
// much of the load is done.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "extension/gui/BaseGUI.h"

#include <string>

class LoadWorldGUIC : public KeloExtension::GUI::BaseGUI {
public:
    engine::Ref<engine::Text> loadingPercent;

    void Open() override;
    void OnDestroy() override;
    // `percent` is the fraction done, 0 to 1: "Loading: 33.33%".
    void UpdateLoadPercent(float percent);
    // The percentage rounded to two decimals, without trailing zeros ("50", "66.67").
    static std::string PercentText(float percent);

    static void Describe(engine::FieldList& f) { f.field("loadingPercent", &LoadWorldGUIC::loadingPercent); }

protected:
    void SetUp() override;

private:
    engine::EventToken progressToken;
};
ENGINE_SERIALIZABLE(LoadWorldGUIC);
