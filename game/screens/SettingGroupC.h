// The two camera settings of the settings screen: field of view and control sensitivity. The
// sliders show the saved values and write every change straight back; the cameras hear of it.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

class SettingGroupC : public engine::Component {
public:
    engine::Ref<engine::Slider> fovSetting;
    engine::Ref<engine::Slider> sensitiveSetting;

    void Start() override;
    // Shows the saved values again without writing them back.
    void OnEnable() override;

    static void Describe(engine::FieldList& f) {
        f.field("fovSetting", &SettingGroupC::fovSetting).field("sensitiveSetting", &SettingGroupC::sensitiveSetting);
    }

private:
    void ShowSaved();
};
ENGINE_SERIALIZABLE(SettingGroupC);
