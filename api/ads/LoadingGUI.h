// The first screen: a bar that fills while the app-open advert decision and the first world load
// run behind it. The bar fills over the app-open wait, or finishes within `endLoadTime` once the
// decision is over; when full, the screen waits for its readiness test and closes.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "extension/gui/BaseGUI.h"

#include <functional>

namespace API {

class LoadingGUI : public KeloExtension::GUI::BaseGUI {
public:
    engine::Ref<engine::Image> loadImage;
    float endLoadTime = 1.0f; // seconds of real time
    std::function<bool()> Wait;
    bool needWait = false;
    bool loadEnded = false;

    void Open() override;
    LoadingGUI* SetWait(std::function<bool()> wait);
    // Fills the bar from where it is to `amount` over `time` seconds of real time.
    void Load(float time, float amount, std::function<void()> finish);

    static void Describe(engine::FieldList& f) {
        f.field("loadImage", &LoadingGUI::loadImage).field("endLoadTime", &LoadingGUI::endLoadTime);
    }

private:
    void StartLoad();
    void WaitEndLoad();
    engine::Routine IEWaitAppOpen();
    engine::Routine IEEnd();

    engine::tween::Tween loadTween;
};
ENGINE_SERIALIZABLE(LoadingGUI);

} // namespace API
