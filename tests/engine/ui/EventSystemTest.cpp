#include "UITestScene.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using testsupport::UIFixture;

namespace {


struct ClickLog {
    std::vector<std::string> clicks;
    void Watch(Button* b) {
        b->onClick.Subscribe([this, name = b->gameObject().Name()] { clicks.push_back(name); });
    }
};

TEST_F(UIFixture, TouchGoesToTheTopMostGraphicThatTakesTouches) {
    Canvas* top = MakeCanvas("Popup", 5);
    ClickLog log;
    Button* under = MakeButton("Under", canvas->transform(), {100, 100});
    Button* sibling = MakeButton("Later sibling", canvas->transform(), {120, 100});
    Button* popup = MakeButton("Popup button", top->transform(), {300, 300});
    for (Button* b : {under, sibling, popup}) log.Watch(b);

    Tap({100, 100});                 // overlap: the later sibling draws on top
    Tap({60, 100});                  // only the first
    Tap({300, 300});                 // the higher canvas
    MakeImage("Cover", top->transform(), {300, 300}, {50, 50})->raycastTarget = false;
    Tap({300, 300});                 // a graphic that ignores touches lets them through
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"Later sibling", "Under", "Popup button", "Popup button"}));

    auto* group = top->gameObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::RaycastTop({300, 300}), nullptr);
    group->blocksRaycasts = true;
    group->interactable = false;     // still caught, but the button does not react
    Tap({300, 300});
    EXPECT_EQ(log.clicks.size(), 4u);
    EXPECT_NE(EventSystem::RaycastTop({300, 300}), nullptr);
}

TEST_F(UIFixture, ClickNeedsTheFingerLiftedOverThePressedButton) {
    ClickLog log;
    Button* a = MakeButton("A", canvas->transform(), {100, 100});
    Button* b = MakeButton("B", canvas->transform(), {400, 100});
    log.Watch(a);
    log.Watch(b);
    Finger(0, {100, 100}, PointerPhase::Down);
    Step();
    EXPECT_TRUE(a->IsPressed());
    Finger(0, {400, 100}, PointerPhase::Up); // slid off onto B
    Step();
    EXPECT_FALSE(a->IsPressed());
    EXPECT_TRUE(log.clicks.empty());

    a->gameObject().SetActive(false);
    Tap({100, 100});
    a->gameObject().SetActive(true);
    a->SetInteractable(false);
    Tap({100, 100});
    EXPECT_TRUE(log.clicks.empty());
}

TEST_F(UIFixture, SeveralFingersHoldSeveralButtons) {
    Button* left = MakeButton("Left", canvas->transform(), {100, 100});
    Button* right = MakeButton("Right", canvas->transform(), {600, 100});
    ClickLog log;
    log.Watch(left);
    log.Watch(right);
    Finger(3, {100, 100}, PointerPhase::Down);
    Finger(7, {600, 100}, PointerPhase::Down);
    Step();
    EXPECT_TRUE(left->IsPressed());
    EXPECT_TRUE(right->IsPressed());
    Finger(7, {600, 110}, PointerPhase::Up);
    Step();
    EXPECT_TRUE(left->IsPressed());
    EXPECT_FALSE(right->IsPressed());
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(3));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(7));
    Finger(3, {100, 100}, PointerPhase::Cancel);
    Step();
    EXPECT_FALSE(left->IsPressed());
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"Right"}));
}

TEST_F(UIFixture, ScrollViewDragsItsContentClipsItAndTakesTheDragFromItsButtons) {
    Image* view = MakeImage("View", canvas->transform(), {200, 200}, {200, 200}); // 100..300
    view->gameObject().AddComponent<RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto* content = RectTransform::CreateObject("Content", &view->rectTransform());
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
    content->sizeDelta = {200, 600}; // three pages, top aligned
    scroll->content = content;
    ClickLog log;
    Button* row = MakeButton("Row", content->transform(), {100, 50}, {200, 100});
    RectOf(row->gameObject()).anchorMin = RectOf(row->gameObject()).anchorMax = {0, 0}; // the bottom row
    log.Watch(row);

    EXPECT_EQ(EventSystem::RaycastTop({200, -250}), nullptr); // the bottom row is clipped away
    EXPECT_EQ(scroll->normalizedPosition().y, 1.0f);

    Finger(0, {200, 150}, PointerPhase::Down);
    Step();
    Finger(0, {200, 250}, PointerPhase::Move);
    Step();
    EXPECT_EQ(content->anchoredPosition, Vector2(0, 100));
    Finger(0, {200, 2000}, PointerPhase::Move); // past the end: clamped
    Step();
    EXPECT_EQ(content->anchoredPosition, Vector2(0, 400));
    EXPECT_EQ(scroll->normalizedPosition().y, 0.0f);
    Finger(0, {200, 2000}, PointerPhase::Up);
    Step();
    EXPECT_TRUE(scroll->IsDragging() == false);

    Tap({200, 150}); // the bottom row is now in view
    Finger(0, {200, 150}, PointerPhase::Down);
    Step();
    EXPECT_TRUE(row->IsPressed());
    Finger(0, {200, 180}, PointerPhase::Move); // a drag: the scroll view takes it from the button
    Step();
    EXPECT_FALSE(row->IsPressed());
    Finger(0, {200, 180}, PointerPhase::Up);
    Step();
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"Row"}));
}

TEST_F(UIFixture, SliderAndToggleFollowTheFinger) {
    Image* track = MakeImage("Slider", canvas->transform(), {300, 100}, {200, 20}); // x 200..400
    auto* slider = track->gameObject().AddComponent<Slider>();
    auto* fill = RectTransform::CreateObject("Fill", &track->rectTransform());
    slider->fillRect = fill;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
    Finger(0, {250, 100}, PointerPhase::Down);
    Step();
    Finger(0, {500, 100}, PointerPhase::Move);
    Step();
    Finger(0, {500, 100}, PointerPhase::Up);
    Step();
    EXPECT_EQ(values, (std::vector<float>{3, 10})); // 2.5 rounds to 3 (half away from zero)
    EXPECT_EQ(fill->anchorMax.x, 1.0f);

    Image* box = MakeImage("Toggle", canvas->transform(), {600, 600}, {50, 50});
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    Image* check = MakeImage("Check", box->transform(), {25, 25}, {20, 20});
    toggle->graphic = check;
    std::vector<bool> states;
    toggle->onValueChanged.Subscribe([&](bool on) { states.push_back(on); });
    Tap({600, 600});
    Tap({600, 600});
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    EXPECT_TRUE(check->Enabled());
}

} // namespace

#include "engine/input/Input.h"

namespace {

TEST_F(UIFixture, EngineTouchesAndTheMouseReachTheEventSystem) {
    ClickLog log;
    Button* b = MakeButton("B", canvas->transform(), {100, 100});
    log.Watch(b);
    Input::InjectTouch(4, TouchAction::Down, {100, 100});
    Step();
    EXPECT_TRUE(b->IsPressed());
    Input::InjectTouch(4, TouchAction::Up, {100, 100});
    Step();
    Input::InjectMouseMove({90, 90});
    Input::InjectMouseButton(0, true);
    Step();
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"B", "B"}));
}

} // namespace
