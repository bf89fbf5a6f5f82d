// The per-state settings of the screen animations: how long, with which easing curve, to what.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/math/Math.h"

#include <string>

namespace KeloExtension::Animation {

// Holds the settings for one state of a screen animation: a shared part with curve and duration,
// extended by the value that each kind of animation drives. Each derived `Describe` lists the
// shared fields first and then its own.
struct GraphicAnimConfigs {
    std::string Ease = "InOutSine";
    // In seconds, taken from the state being entered: showing uses the visible set's time, hiding
    // the hidden set's.
    float TimeDo = 0.5f;

    static void Describe(engine::FieldList& f) {
        f.field("Ease", &GraphicAnimConfigs::Ease).field("TimeDo", &GraphicAnimConfigs::TimeDo).Range(0, engine::MaxContentSeconds);
    }
};

struct GraphicFadeConfig : GraphicAnimConfigs {
    float Alpha = 1;

    static void Describe(engine::FieldList& f) {
        GraphicAnimConfigs::Describe(f);
        f.field("Alpha", &GraphicFadeConfig::Alpha).Range(0, 1);
    }
};

struct MoveConfigs : GraphicAnimConfigs {
    engine::Vector2 AnchorPosition{0, 0};

    static void Describe(engine::FieldList& f) {
        GraphicAnimConfigs::Describe(f);
        f.field("AnchorPosition", &MoveConfigs::AnchorPosition).Range(-engine::math::WorldExtent, engine::math::WorldExtent);
    }
};

struct ScaleConfigs : GraphicAnimConfigs {
    engine::Vector3 Scale{1, 1, 1};

    static void Describe(engine::FieldList& f) {
        GraphicAnimConfigs::Describe(f);
        // The range admits negative scales, which mirror the object.
        f.field("Scale", &ScaleConfigs::Scale).Range(-1000, 1000);
    }
};

} // namespace KeloExtension::Animation
