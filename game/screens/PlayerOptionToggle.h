// A switch of the access pop-up bound to one of the player's saved options: the left-handed
// layout, reduced motion or larger text.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/audio/SettingToggle.h"

#include <array>
#include <utility>

enum class PlayerOption { LeftHanded = 0, ReducedMotion = 1, LargerText = 2 };

inline auto EnumNames(PlayerOption) {
    using O = PlayerOption;
    return std::array<std::pair<const char*, O>, 3>{{{"LeftHanded", O::LeftHanded}, {"ReducedMotion", O::ReducedMotion}, {"LargerText", O::LargerText}}};
}

class PlayerOptionToggle : public KeloExtension::GUI::SettingToggle {
public:
    PlayerOption option = PlayerOption::LeftHanded;

    bool StartState() const override;
    void OnToggle(bool value) override;

    static void Describe(engine::FieldList& f) { f.field("option", &PlayerOptionToggle::option); }
};
ENGINE_SERIALIZABLE(PlayerOptionToggle);
