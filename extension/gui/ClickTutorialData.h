// Where the click tutorial's hole goes, one step of a tutorial at a time. Nothing in the game
// reads these: they are for callers that teach several buttons in a row.
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/math/Math.h"

#include <vector>

struct ClickTutorialData {
    engine::Vector2 AnchoredPosition{0, 0};
    engine::Vector2 AnchorMin{0.5f, 0.5f};
    engine::Vector2 AnchorMax{0.5f, 0.5f};
    engine::Vector2 SizeDelta{100, 100};

    static void Describe(engine::FieldList& f) {
        f.field("AnchoredPosition", &ClickTutorialData::AnchoredPosition).Range(-engine::math::WorldExtent, engine::math::WorldExtent)
            .field("AnchorMin", &ClickTutorialData::AnchorMin).Range(-10, 10)
            .field("AnchorMax", &ClickTutorialData::AnchorMax).Range(-10, 10)
            .field("SizeDelta", &ClickTutorialData::SizeDelta).Range(-engine::math::WorldExtent, engine::math::WorldExtent);
    }
};

class ListClickTutorialData : public engine::DataAsset {
public:
    std::vector<ClickTutorialData> Steps;

    static void Describe(engine::FieldList& f) { f.field("Steps", &ListClickTutorialData::Steps); }
};
ENGINE_SERIALIZABLE(ListClickTutorialData);
