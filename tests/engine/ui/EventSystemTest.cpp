#include "UITestScene.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIRaycastList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <cmath>
#include <functional>
#include <random>

using namespace engine;
using testsupport::UIFixture;

namespace {


// Records clicks by object name in the order they happen. The subscription keeps a pointer to the
// log, so the log must stay in place for as long as a watched button can be clicked.
struct ClickLog {
    std::vector<std::string> clicks;
    void Watch(Button* b) {
        // The name is copied now, so the handler doesn't need the button when it runs.
        b->onClick.Subscribe([this, name = b->gameObject().Name()] { clicks.push_back(name); });
    }
};

// Lets touches through a square hole around a point.
class HoleFilter : public Component, public ICanvasRaycastFilter {
public:
    Vector2 centre{0, 0};
    float halfSide = 0;
    bool IsRaycastLocationValid(Vector2 p, Camera*) override {
        return std::abs(p.x - centre.x) > halfSide || std::abs(p.y - centre.y) > halfSide;
    }
    void OnEnable() override { UIRaycastList::MarkChanged(); }
    void OnDisable() override { UIRaycastList::MarkChanged(); }
    static void Describe(FieldList&) {}
};
ENGINE_SERIALIZABLE(HoleFilter);

TEST_F(UIFixture, ARaycastFilterPassesTheTouchesItRefusesToWhatLiesBelow) {
    Canvas* top = MakeCanvas("Overlay", 5);
    ClickLog log;
    Button* below = MakeButton("Below", canvas->transform(), {200, 200});
    auto* holder = RectTransform::CreateObject("Holder", &top->transform());
    holder->StretchToParent();
    auto* hole = holder->gameObject().AddComponent<HoleFilter>();
    hole->centre = {200, 200};
    hole->halfSide = 30;
    Button* cover = MakeButton("Cover", holder->transform(), {200, 200}, {400, 400}); // the filter sits above it
    for (Button* b : {below, cover}) log.Watch(b);

    Tap({200, 200}); // in the hole
    Tap({240, 200}); // on the cover, outside the hole
    hole->SetEnabled(false);
    Tap({200, 200}); // a switched-off filter lets the cover catch everything
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"Below", "Cover", "Cover"}));
}

// A phone whose notch takes 120 pixels from the top and whose home indicator takes 90 from the
// bottom: the canvas scales to what is left and keeps its controls there, while a pop-up's
// backdrop still dims, and catches touches on, the whole screen.
TEST_F(UIFixture, CanvasesLayOutInTheSafeAreaAndBackdropsReachTheScreensEdges) {
    Screen::SetSize(1080, 2400);
    Screen::SetSafeAreaInsets({30, 120, 0, 90});
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->referenceResolution = {720, 1280};
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    EXPECT_EQ(RectOf(canvas->gameObject()).ScreenRect(), (UIRect{{30, 90}, {1050, 2190}}));
    EXPECT_NEAR(canvas->ScaleFactor(), 1050.0f / 720.0f, 1e-4f); // 2190 / 1280 would be more

    ClickLog log;
    auto* backdrop = RectTransform::CreateObject("Backdrop", &canvas->transform());
    backdrop->StretchToParent();
    log.Watch(backdrop->gameObject().AddComponent<Image>()->gameObject().AddComponent<Button>());
    auto* corner = RectTransform::CreateObject("Settings", &canvas->transform());
    corner->anchorMin = corner->anchorMax = corner->pivot = {0, 1};
    corner->sizeDelta = {100, 100};
    corner->gameObject().AddComponent<Image>();
    log.Watch(corner->gameObject().AddComponent<Button>());
    const UIRect button = corner->ScreenRect();
    EXPECT_EQ(button.min.x, 30.0f);
    EXPECT_NEAR(button.Max().y, 2400.0f - 120.0f, 1e-3f);

    Tap({50, 2260});  // the settings button, just under the notch
    Tap({50, 2350});  // in the notch: the backdrop
    Tap({10, 1000});  // beside the left inset: the backdrop
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"Settings", "Backdrop", "Backdrop"}));

    // Drawn: the backdrop over the whole screen, the button where it is placed.
    std::vector<UIDrawBatch> batches;
    UIDrawList::Build(batches);
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].quads.size(), 8u);
    EXPECT_EQ(batches[0].quads[0].position, Vector2(0, 0));
    EXPECT_EQ(batches[0].quads[2].position, Vector2(1080, 2400));
    EXPECT_NEAR(batches[0].quads[6].position.y, 2280.0f, 1e-3f);

    // Emulated insets are shaded black under every canvas, so a picture shows what they take.
    Screen::SetSafeAreaInsets({30, 120, 0, 90}, true);
    UIDrawList::Build(batches);
    ASSERT_EQ(batches.size(), 2u);
    ASSERT_EQ(batches[0].quads.size(), 12u); // bottom, top and left strips (no right inset)
    EXPECT_EQ(batches[0].quads[0].color, (Color{0, 0, 0, 1}));
    EXPECT_EQ(batches[0].quads[6].position, Vector2(1080, 2400));
}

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
    popup->gameObject().SetActive(false);
    popup->gameObject().SetActive(true); // shown while the group holds input back
    EXPECT_EQ(popup->targetGraphic->Tint(), popup->colors.normalColor) << "the group does not grey the button";
    popup->SetInteractable(false);
    EXPECT_EQ(popup->targetGraphic->Tint(), popup->colors.disabledColor);
}

// A square turned 45 degrees catches touches on its diamond, and an arm on its right edge turns
// with it: the corners of the upright square miss, the tips of the diamond hit.
TEST_F(UIFixture, ATurnedGraphicCatchesTouchesOnItsTurnedShape) {
    // The square covers 250 to 350 on both axes. Turned by 45 degrees its tips lie about 70.7 from
    // the centre, so 365 is inside, while the old corner at 345, 255 is 45 + 45 = 90 away along
    // the axes and outside.
    Image* square = MakeImage("Square", canvas->transform(), {300, 300}, {100, 100});
    auto* arm = RectTransform::CreateObject("Arm", &square->rectTransform());
    // Anchored to the middle of the right edge and shifted by 20, the arm covers 50 to 90 from the
    // square's centre, with its own centre at 70.
    arm->anchorMin = arm->anchorMax = {1, 0.5f};
    arm->anchoredPosition = {20, 0};
    arm->sizeDelta = {40, 20};
    Image* armImage = arm->gameObject().AddComponent<Image>();
    square->transform().SetLocalEulerAngles({0, 0, 45});
    // The arm's centre, 70 from the square's centre, moves by 70 times the cosine of 45 degrees on
    // each axis, to about 349.5.
    const float armAt = 300 + 70 * std::sqrt(0.5f);
    const std::pair<Vector2, Graphic*> cases[] = {
        {{300, 300}, square},
        {{345, 255}, nullptr},   // the upright square's corner, outside the diamond
        {{255, 345}, nullptr},
        {{365, 300}, square},    // past the upright square's edge, inside the diamond's tip
        {{300, 235}, square},
        {{armAt, armAt}, armImage},
        {{380, 300}, nullptr},   // where the upright arm would be
    };
    for (const auto& [at, expected] : cases)
        EXPECT_EQ(EventSystem::RaycastTop(at), expected) << at.x << "," << at.y;

    // Turned a quarter about the vertical axis, the square has no width on screen.
    square->transform().SetLocalEulerAngles({0, 90, 0}); // edge-on: nothing to touch
    EXPECT_EQ(EventSystem::RaycastTop({300, 300}), nullptr);
}

// The graphic under a point found the long way: every root canvas from the top, its graphics
// from the last drawn, each asked on its own.
Graphic* TopByWalking(Vector2 at) {
    // The list is in drawing order, with the top canvas last, so it is walked backwards. The same
    // holds for the graphics inside each canvas, and the first one that accepts the point is the
    // answer.
    std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        std::vector<Graphic*> graphics;
        (*c)->CollectGraphics(graphics);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycastTarget && CanvasGroup::AllowsRaycasts((*g)->gameObject()) && (*g)->IsRaycastHit(at)) return *g;
    }
    return nullptr;
}

// Whatever changes between two touches (in the same frame or not), the graphic found under a
// finger is the one the hierarchy says is there.
TEST_F(UIFixture, TouchesFindWhatTheHierarchyShowsAfterEveryChange) {
    Canvas* high = MakeCanvas("High", 1);
    std::vector<RectTransform*> rects;
    // A fixed seed repeats the same run with a given standard library, so the round number in a
    // failure message can be used to find the case again.
    std::mt19937 rng(7);
    // Needs n of at least 1, because n - 1 would wrap round for an unsigned zero.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    auto number = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto parentOf = [&]() -> Transform& {
        // Two extra slots stand for the canvases. With three rects the index runs from 0 to 4,
        // where 0 and 1 are the canvases and 2 to 4 are rects 0 to 2.
        const size_t i = pick(rects.size() + 2);
        return i == 0 ? canvas->transform() : i == 1 ? high->transform() : rects[i - 2]->transform();
    };
    auto add = [&] {
        Image* image = MakeImage("Piece", parentOf(), {number(0, 700), number(0, 1200)}, {number(20, 300), number(20, 300)});
        rects.push_back(&image->rectTransform());
    };
    for (int i = 0; i < 12; ++i) add();
    // Each entry changes one thing that can alter the answer: place, size, turn, scale,
    // visibility, touch flags, order, parent, groups, masks or the set of objects itself.
    const std::function<void(RectTransform&)> edits[] = {
        [&](RectTransform& r) { r.anchoredPosition += Vector2{number(-80, 80), number(-80, 80)}; },
        [&](RectTransform& r) { r.sizeDelta = {number(10, 400), number(10, 400)}; },
        [&](RectTransform& r) { r.transform().SetLocalEulerAngles({0, 0, number(-180, 180)}); },
        [&](RectTransform& r) { r.transform().SetLocalScale({number(0.5f, 2), number(0.5f, 2), 1}); },
        [&](RectTransform& r) { r.gameObject().SetActive(!r.gameObject().ActiveSelf()); },
        [&](RectTransform& r) { r.gameObject().GetComponent<Image>()->SetEnabled(!r.gameObject().GetComponent<Image>()->Enabled()); },
        [&](RectTransform& r) { r.gameObject().GetComponent<Image>()->raycastTarget ^= true; },
        [&](RectTransform& r) { r.transform().SetAsFirstSibling(); },
        [&](RectTransform& r) { r.transform().SetParent(&parentOf(), false); },
        [&](RectTransform& r) {
            auto* group = r.gameObject().GetComponent<CanvasGroup>();
            if (!group) group = r.gameObject().AddComponent<CanvasGroup>();
            group->blocksRaycasts = !group->blocksRaycasts;
            // Half of the time the group stands apart from its parents, so nested groups are tried
            // both ways.
            group->ignoreParentGroups = pick(2) == 0;
        },
        [&](RectTransform& r) {
            if (auto* mask = r.gameObject().GetComponent<RectMask2D>()) mask->SetEnabled(!mask->Enabled());
            else r.gameObject().AddComponent<RectMask2D>();
        },
        [&](RectTransform&) { high->sortingOrder = -high->sortingOrder; },
        [&](RectTransform&) { add(); },
        [&](RectTransform& r) {
            // Destroying an object takes its children along, and the step lets that happen before
            // the list is rebuilt. Collecting from both canvases, inactive images included, drops
            // the dead pointers and keeps hidden pieces available for later edits.
            Destroy(&r.gameObject());
            Step();
            rects.clear();
            for (Transform* t : {&canvas->transform(), &high->transform()})
                for (Image* image : t->gameObject().GetComponentsInChildren<Image>(true)) rects.push_back(&image->rectTransform());
        },
    };
    int hits = 0;
    for (int round = 0; round < 300; ++round) {
        // The edit may destroy this very object. A Ref can be tested for that afterwards, where a
        // bare pointer would be left dangling.
        Ref<RectTransform> edited = rects[pick(rects.size())];
        edits[pick(std::size(edits))](*edited);
        // The last piece may have just been destroyed, and picking from an empty list isn't
        // possible.
        if (rects.empty()) add();
        for (int probe = 0; probe < 21; ++probe) {
            // Of the 21 probes, 7 fall anywhere on the screen, 7 on the pivot of a random piece
            // and 7 on the edited piece, where a stale answer is most likely. If that piece is
            // gone, a random one takes its place.
            const Vector2 at = probe % 3 == 0 ? Vector2{number(0, 720), number(0, 1280)}
                               : probe % 3 == 1 || !edited ? rects[pick(rects.size())]->PivotScreenPosition()
                                                           : edited->PivotScreenPosition();
            Graphic* expected = TopByWalking(at);
            // Stops at the first mismatch, since later rounds build on the same hierarchy.
            ASSERT_EQ(EventSystem::RaycastTop(at), expected) << "round " << round << " at " << at.x << "," << at.y;
            hits += expected != nullptr;
        }
    }
    // Guards against a run in which both searches agree merely because they find nothing. There
    // are 300 x 21 = 6300 probes in all.
    EXPECT_GT(hits, 500) << "many probes land on something";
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

    // An inactive button and one that isn't interactable must both ignore a complete tap.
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
    // The finger ids are neither consecutive nor zero-based, so they can't be treated as indices.
    Finger(3, {100, 100}, PointerPhase::Down);
    Finger(7, {600, 100}, PointerPhase::Down);
    Step();
    EXPECT_TRUE(left->IsPressed());
    EXPECT_TRUE(right->IsPressed());
    // Lifted 10 pixels from where it went down but still on the button, so it counts as a click.
    Finger(7, {600, 110}, PointerPhase::Up);
    Step();
    EXPECT_TRUE(left->IsPressed());
    EXPECT_FALSE(right->IsPressed());
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(3));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(7));
    // A cancelled touch releases the button without a click, which is why the log holds just the
    // right one.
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
    // Pivot and anchors at the top centre hang the content from the view's upper edge at y = 300,
    // so it reaches down to -300.
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
    content->sizeDelta = {200, 600}; // three pages, top aligned
    scroll->content = content;
    ClickLog log;
    Button* row = MakeButton("Row", content->transform(), {100, 50}, {200, 100});
    // Now the position counts from the content's lower left corner, which puts the row's centre at
    // y = -300 + 50 = -250, far below the view.
    RectOf(row->gameObject()).anchorMin = RectOf(row->gameObject()).anchorMax = {0, 0}; // the bottom row
    log.Watch(row);

    EXPECT_EQ(EventSystem::RaycastTop({200, -250}), nullptr); // the bottom row is clipped away
    // 1 means scrolled to the top and 0 to the bottom.
    EXPECT_EQ(scroll->normalizedPosition().y, 1.0f);

    Finger(0, {200, 150}, PointerPhase::Down);
    Step();
    Finger(0, {200, 250}, PointerPhase::Move);
    Step();
    EXPECT_EQ(content->anchoredPosition, Vector2(0, 100));
    // The content is 600 high and the view 200, so it can travel 400 at most.
    Finger(0, {200, 2000}, PointerPhase::Move); // past the end: clamped
    Step();
    EXPECT_EQ(content->anchoredPosition, Vector2(0, 400));
    EXPECT_EQ(scroll->normalizedPosition().y, 0.0f);
    Finger(0, {200, 2000}, PointerPhase::Up);
    Step();
    EXPECT_TRUE(scroll->IsDragging() == false);

    // After scrolling by 400 the row's centre is at -250 + 400 = 150, and this tap gives the one
    // expected click.
    Tap({200, 150}); // the bottom row is now in view
    Finger(0, {200, 150}, PointerPhase::Down);
    Step();
    EXPECT_TRUE(row->IsPressed());
    Finger(0, {200, 180}, PointerPhase::Move); // a drag: the scroll view takes it from the button
    Step();
    EXPECT_FALSE(row->IsPressed());
    // The content is at its end and can't follow, so the finger is still over the row when it
    // lifts. The missing second click comes from the drag alone.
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
    // A quarter of the way along the track, so 0.25 x 10 = 2.5 before rounding.
    Finger(0, {250, 100}, PointerPhase::Down);
    Step();
    // Beyond the right end at 400, so the value is held at the maximum of 10.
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
    // The toggle starts switched on, so the first tap turns it off and the second restores it,
    // together with its check mark.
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
    // These calls enter through the engine's input layer, whereas the other tests use the
    // fixture's Finger and Tap helpers.
    Input::InjectTouch(4, TouchAction::Down, {100, 100});
    Step();
    EXPECT_TRUE(b->IsPressed());
    Input::InjectTouch(4, TouchAction::Up, {100, 100});
    Step();
    // The button call carries no position, so the pointer has to be moved over the target first.
    Input::InjectMouseMove({90, 90});
    Input::InjectMouseButton(0, true);
    Step();
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(log.clicks, (std::vector<std::string>{"B", "B"}));
}

} // namespace
