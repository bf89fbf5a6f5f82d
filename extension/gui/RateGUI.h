// The rating pop-up: one tap on a star lights the stars up to it; a moment later a good rating
// opens the app's store page, and the pop-up closes either way.
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "extension/gui/BasePopupGUI.h"
#include "extension/gui/RateStar.h"

#include <memory>
#include <vector>

namespace KeloExtension::GUI {

class RateGUI : public BasePopupGUI {
public:
    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("timeDelayClose", &RateGUI::timeDelayClose).Range(0, engine::MaxContentSeconds)
            .field("minStar", &RateGUI::minStar).Range(0, 100)
            .field("activeSprite", &RateGUI::activeSprite)
            .field("deactiveSprite", &RateGUI::deactiveSprite)
            .field("stars", &RateGUI::stars)
            .field("rated", &RateGUI::rated);
    }

    // Seconds of real time between the tap and the store page.
    float timeDelayClose = 0.5f;
    int minStar = 4;
    std::shared_ptr<engine::Sprite> activeSprite;
    std::shared_ptr<engine::Sprite> deactiveSprite;
    std::vector<engine::Ref<RateStar>> stars;
    bool rated = false;

    void Open() override;
    void OnSelect(int star);

protected:
    void SetUp() override;

private:
    engine::tween::OwnedTween closeCall;
};
ENGINE_SERIALIZABLE(RateGUI);

} // namespace KeloExtension::GUI
