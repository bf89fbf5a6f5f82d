// The HUD's race clock, under the play time: while a land is timed, its time so far over the
// ghost raced and the split against it where the player is (green ahead, red behind; without a
// ghost, against the best's time), or the guide to follow; at the checkpoint, the land's time
// and its split against the best for a few seconds, a new best in gold with a pop. Hidden while
// no land is timed.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

#include <string>

struct RaceResult;

class LandSplitDisplayC : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> bestText;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color aheadColor{0.45f, 0.95f, 0.45f, 1};
    engine::Color behindColor{1, 0.42f, 0.38f, 1};
    engine::Color newBestColor{1, 0.82f, 0.25f, 1};
    float resultSeconds = 4; // game seconds a finish stays up

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("panel", &LandSplitDisplayC::panel)
            .field("timeText", &LandSplitDisplayC::timeText)
            .field("bestText", &LandSplitDisplayC::bestText)
            .field("normalColor", &LandSplitDisplayC::normalColor)
            .field("aheadColor", &LandSplitDisplayC::aheadColor)
            .field("behindColor", &LandSplitDisplayC::behindColor)
            .field("newBestColor", &LandSplitDisplayC::newBestColor)
            .field("resultSeconds", &LandSplitDisplayC::resultSeconds).Range(0, 60);
    }

private:
    void ShowResult(const RaceResult& result);
    void ShowRunning();
    void SetShown(bool shown);

    float resultLeft = 0;
    long long shownTenths = -1;
    long long shownSplitTenths = 0;
    bool shownAhead = false;
    engine::tween::Tween pop;
    engine::EventToken startToken, abandonToken, finishToken;
};
ENGINE_SERIALIZABLE(LandSplitDisplayC);
