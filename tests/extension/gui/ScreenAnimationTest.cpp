/*
 * Checks the timing and independence of screen animations: the curtain transition, the fade, move
 * and scale animations, the marker's scaling, and a pop-up that waits for its animations before it
 * counts as open. Time is advanced in steps of 0.01 s, and events are compared with unscaled time
 * to within about one step. Two of the tests freeze the game clock first, so an animation on
 * scaled time would never finish there. Screen events are read from screenLog, which the recording
 * base class of the pop-up fills.
 */
#include "ScreenTestScene.h"

#include "engine/core/Time.h"
#include "extension/gui/GraphicMove.h"
#include "extension/gui/GraphicScale.h"
#include "extension/gui/TransformFollowerUI.h"
#include "extension/gui/TransitionGUI.h"

#include <functional>

using namespace engine;
using namespace KeloExtension::GUI;
using namespace KeloExtension::Animation;
using testsupport::ScreenFixture;
using testsupport::screenLog;

namespace {

class PopupAnimGUI : public testsupport::RecordingScreen<BasePopupGUI> {};

TEST_F(ScreenFixture, TransitionKeepsItsRealTimeScheduleWhileTheGameIsPaused) {
    auto* host = GameObject::Create("Transition");
    auto* curtainRect = RectTransform::CreateObject("Curtain", &host->transform());
    auto* curtain = curtainRect->gameObject().AddComponent<Image>();
    auto* transition = host->AddComponent<TransitionGUI>();
    transition->curtain = curtain;
    // The three phases follow each other, so the callbacks are due at 0.3, at 0.3 + 0.2 = 0.5 and
    // at 0.5 + 0.4 = 0.9 s.
    transition->timeOpen = 0.3f;
    transition->timeWait = 0.2f;
    transition->timeClose = 0.4f;
    Step();
    EXPECT_FALSE(curtain->gameObject().ActiveSelf());
    Time::SetTimeScale(0);

    const double start = Time::UnscaledTimeAsDouble();
    std::map<std::string, double> at;
    // Makes a callback that stores the time since the start under its own name. A callback that
    // never ran leaves 0 in the map and fails its check below.
    auto mark = [&](const char* what) { return [&at, what, start] { at[what] = Time::UnscaledTimeAsDouble() - start; }; };
    TransitionGUI::Ins()->ShowTransition(mark("end close"), mark("start open"), mark("finish"));
    EXPECT_TRUE(transition->IsShowing());
    EXPECT_TRUE(curtain->raycastTarget);
    float peakAlpha = 0;
    // The limit of 5 s ends the loop even if the finish callback never comes.
    while (!at.count("finish") && Time::UnscaledTime() < 5) {
        Step(0.01f);
        peakAlpha = std::max(peakAlpha, curtain->color.a);
    }
    EXPECT_NEAR(at["end close"], 0.3, 0.011);
    EXPECT_NEAR(at["start open"], 0.5, 0.011);
    EXPECT_NEAR(at["finish"], 0.9, 0.011);
    EXPECT_EQ(peakAlpha, 1.0f);
    EXPECT_FALSE(transition->IsShowing());
    EXPECT_FALSE(curtain->gameObject().ActiveSelf());
}

// An animation started on an original that is then copied (a screen or marker instantiated
// from a live one): stopping the copy's animation leaves the original's running to its end.
TEST_F(ScreenFixture, StoppingACopysAnimationLeavesTheOriginalsRunning) {
    // One row per kind of animation: start it on the original, stop it on the copy, read the
    // animated value, and the value the original must reach.
    struct Case {
        const char* name;
        std::function<void(GameObject&)> start;
        std::function<void(GameObject&)> stopCopy;
        std::function<float(GameObject&)> read;
        float end;
    };
    auto kill = [](GameObject& copy) { copy.GetComponent<BaseGraphicAnim>()->KillAnimation(); };
    const Case cases[] = {
        {"fade",
         [](GameObject& o) {
             auto* fade = o.AddComponent<GraphicFade>();
             // Each hidden look differs from the visible one, so an animation that stopped early
             // would leave the value short of its end.
             fade->hiddenConfigs.Alpha = 0;
             fade->PlayAnimation(GraphicState::Visible, nullptr);
         },
         kill, [](GameObject& o) { return o.GetComponent<CanvasGroup>()->alpha; }, 1},
        {"move",
         [](GameObject& o) {
             auto* move = o.AddComponent<GraphicMove>();
             move->hiddenConfigs.AnchorPosition = {0, -500};
             move->PlayAnimation(GraphicState::Visible, nullptr);
         },
         kill, [](GameObject& o) { return RectOf(o).anchoredPosition.y; }, 0},
        {"scale",
         [](GameObject& o) {
             auto* scale = o.AddComponent<GraphicScale>();
             scale->hiddenConfigs.Scale = {0, 0, 0};
             scale->PlayAnimation(GraphicState::Visible, nullptr);
         },
         kill, [](GameObject& o) { return o.transform().LocalScale().x; }, 1},
        {"marker",
         [](GameObject& o) { o.AddComponent<TransformFollowerUI>()->ScaleUp(); },
         [](GameObject& copy) { copy.GetComponent<TransformFollowerUI>()->ScaleDown(); },
         [](GameObject& o) { return o.transform().LocalScale().x; }, 1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& original = RectTransform::CreateObject(c.name)->gameObject();
        c.start(original);
        // A tenth of a second in, the animation is under way, so the copy is made from an object
        // with a live animation.
        Step(0.1f);
        GameObject* copy = Instantiate(original);
        // The marker row has no kill. It starts the opposite animation on the copy, which must
        // replace only the copy's own.
        c.stopCopy(*copy);
        for (int i = 0; i < 60; ++i) Step(0.01f);
        EXPECT_FLOAT_EQ(c.read(original), c.end);
    }
}

TEST_F(ScreenFixture, TheScreenFinishesOpeningWhenItsLastWaitedAnimationEnds) {
    PopupAnimGUI* prefab = MakeTemplate<PopupAnimGUI>(0.5f);
    auto* panel = RectTransform::CreateObject("Panel", &RectOf(prefab->gameObject()));
    auto* move = panel->gameObject().AddComponent<GraphicMove>();
    move->hiddenConfigs.AnchorPosition = {0, -500};
    auto* badge = RectTransform::CreateObject("Badge", panel);
    auto* pop = badge->gameObject().AddComponent<GraphicScale>();
    pop->hiddenConfigs.Scale = {0, 0, 0};
    // The badge ends at 0.2 + 0.3 = 0.5 s, which is when the screen is expected to report that it
    // has opened.
    pop->delayPlay = 0.2f;
    pop->visibleConfigs.TimeDo = 0.3f;
    auto* late = RectTransform::CreateObject("Late", panel)->gameObject().AddComponent<GraphicScale>();
    // This one starts only after 2 s. If it were waited for, the loop below, which runs 1 s at
    // most, would end with opened still at -1.
    late->mustWait = false;
    late->delayPlay = 2;

    Time::SetTimeScale(0);
    PopupAnimGUI* popup = GUIController::Ins()->Open<PopupAnimGUI>();
    // Three animations are added in this test and the fourth comes with the template, so nested
    // ones are collected too.
    EXPECT_EQ(popup->anim->anims.size(), 4u);
    double opened = -1;
    const double start = Time::UnscaledTimeAsDouble();
    for (int i = 0; i < 100 && opened < 0; ++i) {
        Step(0.01f);
        if (screenLog.count("PopupAnimGUI opened")) opened = Time::UnscaledTimeAsDouble() - start;
    }
    EXPECT_NEAR(opened, 0.5, 0.011);
    EXPECT_EQ(popup->transform().Find("Panel/Badge")->LocalScale(), Vector3(1, 1, 1));

    // Reopening mid-show restarts from the hidden look.
    GUIController::Ins()->Open<PopupAnimGUI>();
    // Read without a Step in between: the reopening call itself puts the panel back to its hidden
    // position.
    EXPECT_EQ(RectOf(popup->transform().Find("Panel")->gameObject()).anchoredPosition, Vector2(0, -500));

    auto* anim = popup->anim.Get();
    // Without the closing animation the screen is inactive as soon as Close returns, and its parts
    // are set to their hidden look, so the badge is at scale 0.
    anim->skipCloseAnim = true;
    GUIController::Ins()->Close<PopupAnimGUI>();
    EXPECT_FALSE(popup->gameObject().ActiveSelf()); // at once
    EXPECT_EQ(popup->transform().Find("Panel/Badge")->LocalScale(), Vector3(0, 0, 0));
    // Still one: the second show was closed before it finished, so it must not report that it
    // opened.
    EXPECT_EQ(screenLog.count("PopupAnimGUI opened"), 1);
}

} // namespace
