/*
 * Exercises the interface parts that tie world objects or rewards to a canvas: coin icons flying
 * into a bar, markers that follow targets, pooled markers owned by follow points, and the canvas
 * helpers. MarkerFixture supplies one overlay canvas and one camera at the origin, so expected
 * positions can be worked out by hand or taken from the camera's own projection. Tests move time
 * on by calling Step and then read rectangles, scales and pool counts. Two plain tests at the end
 * of the marker group need no scene: one for angles, one for the list of registered screens.
 */
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "extension/PoolObjects.h"
#include "extension/gui/BaseGUIExtension.h"
#include "extension/gui/BasePauseGUI.h"
#include "extension/gui/BasicFP.h"
#include "extension/gui/CanvasUIExtension.h"
#include "extension/gui/GetPointBar.h"
#include "extension/gui/TransformFollowerManager.h"

#include <algorithm>

using namespace engine;
using namespace KeloExtension;
using namespace KeloExtension::GUI;

namespace {

// An empty concrete screen, registered by the macro below under its class name so that
// AllImplements has one known entry to find.
class ProbeScreen : public BasePauseGUI {};
ENGINE_SERIALIZABLE(ProbeScreen);

// An overlay canvas over the default 720 x 1280 screen, seen through a camera at the origin that
// looks along +z.
class MarkerFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The content folder outlives a single test, so the old value is kept here and put back in
        // TearDown once the engine fixture has cleaned up.
        previousContent = Resources::ContentFolder();
        Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        canvasRect = RectTransform::CreateObject("Canvas");
        canvasRect->gameObject().AddComponent<Canvas>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Resources::SetContentFolder(previousContent);
    }

    TransformFollowerManager* MakeManager() {
        auto* markers = RectTransform::CreateObject("Markers", canvasRect);
        // Stretched over the whole canvas, so that anchored position (0, 0) of a centred marker is
        // the middle of the screen.
        markers->StretchToParent();
        auto* manager = GameObject::Create("Followers")->AddComponent<TransformFollowerManager>();
        manager->worldFollowerParent = markers;
        return manager;
    }
    // A marker template, kept inactive like every template.
    TransformFollowerUI* MakeMarkerTemplate() {
        auto* rect = RectTransform::CreateObject("Marker");
        rect->gameObject().AddComponent<Image>();
        auto* marker = rect->gameObject().AddComponent<TransformFollowerUI>();
        rect->gameObject().SetActive(false);
        return marker;
    }

    std::string previousContent;
    Camera* camera = nullptr;
    RectTransform* canvasRect = nullptr;
};

TEST_F(MarkerFixture, IconsFlyIntoTheBarOneAfterAnotherWhileTheGameIsPaused) {
    auto* barRect = RectTransform::CreateObject("CoinBar", canvasRect);
    auto* destination = RectTransform::CreateObject("CoinIcon", barRect);
    // Deliberately not the coin sprite's 32 x 32: the flying icons are expected to take the
    // destination's size, which is checked below.
    destination->sizeDelta = {48, 48};
    destination->anchoredPosition = {200, 500};
    auto* bar = barRect->gameObject().AddComponent<UI::GetPointBar>();
    bar->destination = destination;
    bar->icon = std::make_shared<Sprite>(Sprite{"Coin", nullptr, {0, 0, 1, 1}, {32, 32}});
    ASSERT_NE(bar->iconPrefab.Get(), nullptr) << "the flying icon comes from the content";

    // With the game clock frozen, only animations on unscaled time can move, so arrivals are
    // measured with UnscaledTime as well.
    Time::SetTimeScale(0);
    std::vector<float> arrivals;
    float biggestDestination = 0;
    int finishes = 0;
    const float start = Time::UnscaledTime();
    // The first callback runs once for each icon that lands, the second once after the last of
    // them.
    bar->Get(3, {360, 300, 0}, [&] { arrivals.push_back(Time::UnscaledTime() - start); },
             [&] { ++finishes; });
    // All three count as flying straight away, though they set off one after another.
    EXPECT_EQ(bar->FlyingCount(), 3);
    Step(0.01f);
    // The pointers are collected once and used for the whole flight. That works because landed
    // icons are parked in the pool, not destroyed.
    std::vector<JumpIcon*> icons;
    for (auto* t : barRect->transform().Children())
        if (auto* icon = t->gameObject().GetComponent<JumpIcon>()) icons.push_back(icon);
    ASSERT_EQ(icons.size(), 3u);
    for (JumpIcon* icon : icons) {
        EXPECT_EQ(icon->iconImage->sprite, bar->icon);
        testsupport::ExpectNear(RectOf(icon->gameObject()).Size(), Vector2{48, 48});
    }
    float highest = 0;
    // 200 steps of 0.01 s cover 2 s, enough for the last arrival at 1.3 s and the bounce after it.
    for (int i = 0; i < 200; ++i) {
        Step(0.01f);
        // Parked icons are skipped, so that a position left over in the pool cannot count as the
        // height of the jump.
        for (JumpIcon* icon : icons)
            if (!icon->IsInPool()) highest = std::max(highest, RectOf(icon->gameObject()).PivotScreenPosition().y);
        biggestDestination = std::max(biggestDestination, destination->transform().LocalScale().x);
    }

    ASSERT_EQ(arrivals.size(), 3u);
    // The first icon lands after 1 s and each further one 0.15 s later: 1.0, 1.15 and 1.3. The
    // tolerance allows for steps of 0.01 s.
    EXPECT_NEAR(arrivals[0], 1.0f, 0.02f);
    EXPECT_NEAR(arrivals[1], 1.15f, 0.02f);
    EXPECT_NEAR(arrivals[2], 1.3f, 0.02f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(bar->FlyingCount(), 0);
    EXPECT_NEAR(biggestDestination, 1.3f, 0.02f) << "the destination bounces at each arrival";
    // The bounces must leave no remainder: after the last one the scale is exactly 1 again.
    EXPECT_FLOAT_EQ(destination->transform().LocalScale().x, 1.0f);
    EXPECT_GT(highest, 300.0f) << "the icons jump up from the start";
    EXPECT_EQ(PoolObjects::Ins()->ParkedCount("JumpIcon"), 3u);

    // The next gain reuses the parked icons.
    bar->Get(2, {360, 300, 0});
    // Two of the three parked icons are taken out again, which leaves one.
    EXPECT_EQ(PoolObjects::Ins()->ParkedCount("JumpIcon"), 1u);
}

TEST_F(MarkerFixture, ACopiedBarBouncesItsOwnIconAndLeavesTheOriginalsBounce) {
    auto* barRect = RectTransform::CreateObject("CoinBar", canvasRect);
    auto* destination = RectTransform::CreateObject("CoinIcon", barRect);
    auto* bar = barRect->gameObject().AddComponent<UI::GetPointBar>();
    bar->destination = destination;
    int arrived = 0;
    bar->Get(1, {360, 300, 0}, [&] { ++arrived; });
    while (arrived == 0) Step(0.01f);
    // Three more frames bring the destination into the middle of its bounce, so the copy is made
    // while an animation is running.
    Step(0.03f);
    ASSERT_GT(destination->transform().LocalScale().x, 1.0f) << "the original's destination is bouncing";

    UI::GetPointBar* copy = Instantiate(*bar, &canvasRect->transform());
    // The destination is a child of the bar, so the copy must point at its own child. Otherwise
    // both bars would scale the same object.
    ASSERT_NE(copy->destination.Get(), destination);
    // At the default timing the first icon needs about a second, longer than the 0.4 s stepped
    // below, so the copy's flight is shortened to let it land within the loop.
    copy->totalTimeRoot = 0.02f;
    copy->Get(1, {360, 300, 0});
    for (int i = 0; i < 40; ++i) Step(0.01f);
    EXPECT_FLOAT_EQ(destination->transform().LocalScale().x, 1.0f) << "the original's bounce ran to its end";
    // The copy was taken with its destination already enlarged. Its scale must still settle at 1,
    // not at the size it had when copied.
    EXPECT_FLOAT_EQ(copy->destination->transform().LocalScale().x, 1.0f);
}

TEST_F(MarkerFixture, NothingToFlyFinishesAtOnce) {
    auto* bar = RectTransform::CreateObject("Bar", canvasRect)->gameObject().AddComponent<UI::GetPointBar>();
    bar->destination = RectTransform::CreateObject("Icon", canvasRect);
    int finishes = 0;
    // With a count of zero the finish callback runs inside Get itself, without a Step, and an
    // empty arrival callback is accepted.
    bar->Get(0, {0, 0, 0}, {}, [&] { ++finishes; });
    EXPECT_EQ(finishes, 1);
}

TEST_F(MarkerFixture, AMarkerSitsOverItsTargetAndFollowsIt) {
    TransformFollowerManager* manager = MakeManager();
    TransformFollowerUI* prefab = MakeMarkerTemplate();
    GameObject* chest = GameObject::Create("Chest");
    // Straight ahead of the camera, which projects to the canvas centre and so gives anchored
    // position (0, 0).
    chest->transform().SetPosition({0, 0, 10});

    // The capture has to exist before the spawn, since the message is logged during that call.
    LogCapture log;
    TransformFollowerUI* marker = manager->SpawnControlPositionUI(prefab, *chest);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(log.Contains("Get cam"));
    EXPECT_EQ(marker->transform().Parent(), &manager->worldFollowerParent->transform());
    testsupport::ExpectNear(marker->rect->anchoredPosition, Vector2{0, 0}); // placed at once

    chest->transform().SetPosition({2, 1, 10});
    // The marker follows on the next frame, not at the moment its target moves.
    Step();
    const Vector3 screen = camera->WorldToScreenPoint({2, 1, 10});
    testsupport::ExpectNear(marker->rect->PivotScreenPosition(), Vector2{screen.x, screen.y}, 0.01f);
    testsupport::ExpectNear(marker->targetAnchorPos, marker->rect->anchoredPosition);
    const Vector3 world = manager->GetWorldPos(*manager->worldFollowerParent, {2, 1, 10});
    // On an overlay canvas world units are screen pixels, so the x and y from GetWorldPos equal
    // the projected screen point.
    testsupport::ExpectNear(Vector2{world.x, world.y}, Vector2{screen.x, screen.y}, 0.01f);

    // A marker that keeps the captured point stays when the target moves on.
    marker->notFollowByTransform = true;
    // The flag is set first, so this call captures the chest's present position (2, 1, 10). The
    // later move to (-3, 0, 10) must leave the marker at the old screen point.
    marker->SetFollowTarget(chest);
    chest->transform().SetPosition({-3, 0, 10});
    Step();
    testsupport::ExpectNear(marker->rect->PivotScreenPosition(), Vector2{screen.x, screen.y}, 0.01f);

    marker->notFollowByTransform = false;
    // Without a target the marker goes to the fixed NoTargetPosition instead of staying where it
    // was last seen.
    marker->SetFollowTarget(nullptr);
    Step();
    testsupport::ExpectNear(marker->rect->anchoredPosition, TransformFollowerUI::NoTargetPosition);
}

// Behind the camera a marker sits on the screen's edge, towards the side the target lies on
// (where the same offset in front of the camera would show), never mirrored into the screen.
TEST_F(MarkerFixture, AMarkerOfATargetBehindTheCameraSitsOnTheEdgeTowardsIt) {
    TransformFollowerManager* manager = MakeManager();
    TransformFollowerUI* prefab = MakeMarkerTemplate();
    GameObject* chest = GameObject::Create("Chest");
    TransformFollowerUI* marker = manager->SpawnControlPositionUI(prefab, *chest);
    ASSERT_NE(marker, nullptr);
    const Vector2 screen = ScreenSizeVector(), centre = screen * 0.5f;
    // The cases are a diagonal offset, one mostly downwards, one almost in the camera's own plane
    // where dividing by depth gives huge values, and one exactly behind with no sideways offset at
    // all.
    const Vector3 behind[] = {{2, 1, -10}, {-0.5f, -3, -4}, {0.2f, 0, -0.001f}, {0, 0, -10}};
    for (const Vector3& at : behind) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y << "," << at.z);
        chest->transform().SetPosition(at);
        Step();
        const Vector2 placed = marker->rect->PivotScreenPosition();
        // One coordinate on a border is enough here. The range checks below keep the other one
        // within the screen, so a point on an edge's extension does not pass.
        const bool onEdge = std::abs(placed.x) < 0.01f || std::abs(placed.x - screen.x) < 0.01f ||
                            std::abs(placed.y) < 0.01f || std::abs(placed.y - screen.y) < 0.01f;
        EXPECT_TRUE(onEdge) << placed.x << "," << placed.y;
        EXPECT_GE(placed.x, -0.01f);
        EXPECT_LE(placed.x, screen.x + 0.01f);
        EXPECT_GE(placed.y, -0.01f);
        EXPECT_LE(placed.y, screen.y + 0.01f);
        // The same x and y at depth 10 show which side the target lies on: (2, 1, -10) is compared
        // with (2, 1, 10), up and to the right of the centre.
        const Vector3 ahead = camera->WorldToScreenPoint({at.x, at.y, 10});
        const Vector2 toward = Vector2{ahead.x, ahead.y} - centre;
        // For (0, 0, -10) the offset is zero and cannot be normalized, so the expected direction
        // is the fixed choice: straight down to the bottom edge.
        const Vector2 expected = glm::length(toward) > 0.01f ? glm::normalize(toward) : Vector2{0, -1};
        testsupport::ExpectNear(glm::normalize(placed - centre), expected, 1e-3f);
    }
}

TEST_F(MarkerFixture, AFollowPointOwnsOnePooledMarkerThatLivesAndHidesWithIt) {
    // The manager is not handed to the follow point. It only has to exist before Follower asks for
    // a marker.
    MakeManager();
    TransformFollowerUI* prefab = MakeMarkerTemplate();
    auto* point = GameObject::Create("Gate")->AddComponent<BasicFP>();
    point->transform().SetPosition({0, 0, 5});
    point->followerPrefab = prefab;

    // The first call creates the marker from followerPrefab, which must therefore be set by now.
    // Later calls return the same one.
    TransformFollowerUI* marker = point->Follower();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(point->Follower(), marker) << "one marker per point";
    EXPECT_TRUE(marker->gameObject().ActiveInHierarchy());

    point->gameObject().SetActive(false);
    // The marker is no child of the gate, so the point has to pass its own switching off and on to
    // the marker.
    EXPECT_FALSE(marker->gameObject().ActiveSelf());
    point->gameObject().SetActive(true);
    EXPECT_TRUE(marker->gameObject().ActiveSelf());

    // This returns the marker to the pool, and the next Follower call takes the very same object
    // out again, hence the comparison by pointer.
    point->DestroyFollower();
    EXPECT_TRUE(marker->IsInPool());
    EXPECT_EQ(point->Follower(), marker) << "the parked marker is reused";

    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> markerObject = &marker->gameObject();
    Destroy(&point->gameObject());
    Step();
    EXPECT_FALSE(markerObject) << "the marker goes with its point";
}

TEST(TransformFollowerUITest, RightZAngleIsTheDirectionsAngleInDegrees) {
    // Angles are counted from +x, counter-clockwise, with a sign: straight down is -90, not 270.
    const std::pair<Vector2, float> cases[] = {
        {{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, -90}, {{1, 1}, 45},
    };
    for (const auto& [direction, degrees] : cases)
        EXPECT_NEAR(TransformFollowerUI::GetRightZAngle(direction), degrees, 1e-4f) << direction.x << "," << direction.y;
}

TEST(BaseGUIExtensionTest, ListsTheConcreteScreensOnly) {
    const std::vector<std::string> screens = BaseGUIExtension::AllImplements();
    EXPECT_NE(std::find(screens.begin(), screens.end(), "ProbeScreen"), screens.end());
    // Left out are the base classes of screens as well as registered components that are no
    // screens at all.
    for (const char* notAScreen : {"BaseGUI", "BasePopupGUI", "BasePauseGUI", "Button", "GUIAnim"})
        EXPECT_EQ(std::find(screens.begin(), screens.end(), notAScreen), screens.end()) << notAScreen;
    EXPECT_TRUE(std::is_sorted(screens.begin(), screens.end()));
}

TEST_F(MarkerFixture, CanvasHelpersKeepColourAndPlaceThingsOnTheCanvas) {
    auto* image = RectTransform::CreateObject("Image", canvasRect)->gameObject().AddComponent<Image>();
    image->color = Color{0.2f, 0.4f, 0.6f, 1};
    CanvasUIExtension::SetAlpha(image, 0.25f);
    // Only alpha may change. The three different colour values would reveal a swapped or
    // overwritten channel.
    EXPECT_EQ(image->color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSpriteColor(Color{0.1f, 0.2f, 0.3f, 1});
    CanvasUIExtension::SetAlpha(sprite, 0.5f);
    EXPECT_EQ(sprite->SpriteColor(), (Color{0.1f, 0.2f, 0.3f, 0.5f}));

    RectTransform& rect = image->rectTransform();
    rect.sizeDelta = {200, 100};
    rect.anchoredPosition = {30, 40};
    const UIRect before = rect.ScreenRect();
    // Changing the pivot alone would shift the drawn rectangle, so SetPivot has to correct the
    // position as well. The lower left corner is compared with the one saved before the call.
    CanvasUIExtension::SetPivot(&rect, {0, 1});
    EXPECT_EQ(rect.pivot, (Vector2{0, 1}));
    testsupport::ExpectNear(rect.ScreenRect().min, before.min);
    CanvasUIExtension::SetPivot(nullptr, {0, 0}); // nothing happens

    // Straight ahead is the canvas centre; a point on the right edge of the view is half a canvas
    // width to the right.
    testsupport::ExpectNear(CanvasUIExtension::ConvertToCanvasAnchorPos({0, 0, 10}, *camera, *canvasRect), Vector2{0, 0});
    // (720, 640) is the right edge at half height of the 720 x 1280 screen. Ten units along its
    // ray lies a world point that must map to x = 720 / 2 = 360 and y = 0.
    const Ray edge = camera->ScreenPointToRay({720, 640});
    const Vector3 onEdge = edge.origin + edge.direction * 10.0f;
    testsupport::ExpectNear(CanvasUIExtension::ConvertToCanvasAnchorPos(onEdge, *camera, *canvasRect), Vector2{360, 0}, 0.05f);
}

} // namespace
