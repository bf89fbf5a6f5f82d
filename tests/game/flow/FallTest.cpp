#include "api/logevent/DataAnalytics.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Kinematic.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "extension/RecylableObject.h"
#include "game/autopilot/VirtualThumbs.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameSceneFixture.h"
#include "game/flow/SelectWorldGateC.h"
#include "game/level/GlassC.h"
#include "game/player/EnvironmentForceC.h"
#include "game/screens/GoBackGUIC.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using KeloExtension::GUI::GUIController;

namespace {

// How far past an edge a player who steps off it is, in metres: clear of it by a little more than
// the character's radius.
constexpr float kStepOut = 0.5f;

// A static box of a land that the player can stand on: the middle of its top, the middles of its
// four edges there, and the way out of each.
struct Deck {
    std::string name;
    Vector3 top;
    std::vector<std::pair<Vector3, Vector3>> edges; // (middle of the edge, outward)
};

// The decks the land generator lays: every solid box with a flat top a metre or more across, but
// the ground under the world, moving pieces, glass, springs and bombs.
std::vector<Deck> DecksOf(const LandC& land) {
    std::vector<Deck> decks;
    for (BoxCollider* box : land.gameObject().GetComponentsInChildren<BoxCollider>()) {
        GameObject& o = box->gameObject();
        if (box->IsTrigger() || o.CompareTag("Spring") || o.Name().rfind("Ground", 0) == 0 || o.GetComponentInParent<Kinematic>() ||
            o.GetComponentInParent<GlassC>())
            continue;
        const Transform& t = o.transform();
        if (glm::dot(t.Up(), math::Up) < 0.999f) continue;
        const Vector3 size = glm::abs(box->Size() * t.LossyScale());
        if (std::min(size.x, size.z) < 1.0f) continue;
        Deck deck{o.Name(), t.TransformPoint(box->Center()) + math::Up * (size.y / 2), {}};
        for (const auto& [axis, half] : {std::pair{t.Right(), size.x / 2}, std::pair{t.Forward(), size.z / 2}})
            for (float sign : {1.0f, -1.0f}) {
                // Only where the edge drops away: not under the deck above, nor against the next piece.
                const Vector3 middle = deck.top + axis * (sign * half);
                const Vector3 off = middle + axis * (sign * kStepOut);
                const bool room = !Physics::Raycast(middle - axis * (sign * 0.4f) + math::Up * 0.05f, math::Up, 1.9f) &&
                                  Physics::OverlapSphere(off + math::Up * 0.5f, 0.4f).empty() &&
                                  Physics::OverlapSphere(off + math::Up * 1.4f, 0.4f).empty();
                if (room) deck.edges.emplace_back(middle, axis * sign);
            }
        if (!deck.edges.empty()) decks.push_back(deck);
    }
    return decks;
}

// Falls in the shipped course: each one ends on something to stand on, and the way back up is
// offered as after any hard landing.
class FallTest : public testsupport::GameSceneFixture {
protected:
    float frame = 1.0f / 30.0f;

    void SetUp() override {
        GameSceneFixture::SetUp();
        eventToken = DataAnalytics::OnLogEvent.Subscribe(
            [this](const std::string& name, const std::string&, const std::string& value) {
                events.push_back(name + ":" + value);
                if (name == "dead_fall") fallenOn = Lands()->GetLandIndex(Lands()->StandingLand());
            });
        manyToken = DataAnalytics::OnLogEventWithParameters.Subscribe(
            [this](const std::string& name, const DataAnalytics::Parameters&) { events.push_back(name); });
    }
    void TearDown() override {
        DataAnalytics::OnLogEvent.Unsubscribe(eventToken);
        DataAnalytics::OnLogEventWithParameters.Unsubscribe(manyToken);
        GameSceneFixture::TearDown();
    }
    void Begin() {
        StartGame();
        ASSERT_TRUE(RunUntilInitialised());
        Run(70);
    }
    // One frame of play; the gift and new-land screens, which pause the game, are closed on sight.
    void Frame() const {
        Step(frame);
        for (const char* screen : {"GiftGUIC", "NewLandGUIC"})
            if (IsOpen(screen)) GUIController::Ins()->Close(screen);
    }
    void Seconds(float seconds) const {
        for (long i = std::lround(seconds / frame); i > 0; --i) Frame();
    }
    // Sends the player to a land, with no way back offered or on its way from before.
    void GoTo(const LandDataC& land) {
        engine::tween::KillAll(*Lands());
        if (IsOpen("GoBackGUIC")) GUIController::Ins()->Close("GoBackGUIC");
        for (int i = 0; i < 60 && IsOpen("GoBackGUIC"); ++i) Step(frame);
        Lands()->Go(land);
        for (int i = 0; i < 600 && !(Lands()->currentWorld && Lands()->currentWorld->Has(land.ID) && Player()->IsActivated()); ++i)
            Frame();
        Frame();
    }
    static const LandDataC& LandOf(size_t world, size_t land) { return *Worlds().Datas[world]->Datas[land]; }
    static const Transform* HubGateInto(const WorldDatasC& world) {
        for (SelectWorldGateC* gate : Lands()->firstLand()->gameObject().GetComponentsInChildren<SelectWorldGateC>())
            if (gate->destinationWorld == &world) return &gate->transform();
        return nullptr;
    }
    // Stands the player on `standing` after climbing as high as `highest`.
    static void ClimbedTo(const LandDataC& highest, const LandDataC& standing) {
        Lands()->Go(highest);
        Run(60 * 5);
        Player()->SetPosition(Lands()->GetLand(standing.ID)->PlayerStartPosition());
        Run(10);
        ASSERT_EQ(Lands()->StandingLand()->ID, standing.ID);
        ASSERT_EQ(Lands()->HighestLand()->ID, highest.ID);
    }

    struct Fall {
        bool fell = false, landed = false;
        // Up again by a spring, a bomb or an updraft: the route's own ways up, a new jump or a ride
        // that the player steers out of.
        bool carried = false;
        double seconds = 0; // of game time, from leaving the deck to standing again
        float lowest = 0;
    };
    static std::string OpenScreens() {
        std::string out;
        for (auto& [name, gui] : GUIController::Ins()->instantiatedGUIs)
            if (gui && gui->gameObject().ActiveInHierarchy()) out += name + " ";
        return out;
    }
    static std::string Below() {
        std::string out;
        for (Collider* c : Physics::OverlapSphere(Player()->transform().Position() + math::Up * 0.3f, 0.6f))
            out += c->gameObject().Name() + "(" + (c->transform().Parent() ? c->transform().Parent()->gameObject().Name() : "") + ") ";
        return out;
    }
    static bool InAnUpdraft() {
        if (Player()->envForce.y > 0.1f) return true;
        for (Collider* c : Physics::OverlapSphere(Player()->transform().Position() + math::Up * 0.9f, 0.5f, LayerMask::Everything, true))
            if (c->gameObject().GetComponent<EnvironmentForceC>()) return true;
        return false;
    }
    // The player steps off a deck's edge, facing out, and falls until it stands again or is
    // carried up.
    Fall StepOff(const std::pair<Vector3, Vector3>& edge) {
        Fall fall;
        const auto& [middle, outward] = edge;
        Player()->SetPosition(middle + outward * kStepOut + math::Up * 0.05f, math::LookRotation(outward));
        const double from = Time::ScaledTimeAsDouble();
        fall.lowest = Player()->transform().Position().y;
        for (int i = 0; i < 3 && !fall.fell; ++i) {
            Frame();
            fall.fell = !Player()->isGrounded && !Player()->IsClimbing();
        }
        // Game time, bounded by frames too: a screen that pauses the game must not hold the test.
        for (int i = static_cast<int>(20 / frame); fall.fell && i > 0 && Time::ScaledTimeAsDouble() - from < 10; --i) {
            fall.lowest = std::min(fall.lowest, Player()->transform().Position().y);
            if (Player()->isGrounded && !Player()->IsClimbing()) {
                fall.landed = true;
                break;
            }
            if (InAnUpdraft() || Player()->IsJumping()) {
                fall.carried = true;
                break;
            }
            Frame();
        }
        fall.seconds = Time::ScaledTimeAsDouble() - from;
        return fall;
    }
    // Stands the player on a deck by an edge, facing out, and, once the view looks that way too,
    // walks off it and on for a while.
    void WalkOff(const std::pair<Vector3, Vector3>& edge, float seconds) {
        const auto& [middle, outward] = edge;
        Player()->SetPosition(middle - outward * 0.4f + math::Up * 0.05f, math::LookRotation(outward));
        const Transform& view = Player()->_mcamera->transform();
        for (int i = static_cast<int>(3 / frame); i > 0 && glm::dot(math::Normalized(Vector3(view.Forward().x, 0, view.Forward().z)), outward) < 0.99f; --i)
            Frame();
        Input::InjectKey(Key::W, true);
        Seconds(seconds);
        Input::InjectKey(Key::W, false);
    }
    // The go-back screen, open or opening within a little over the second it waits; closed again.
    LandDataC* OfferedWayBack() {
        for (int i = static_cast<int>(1.5f / frame); i > 0 && !IsOpen("GoBackGUIC"); --i) Step(frame);
        if (!IsOpen("GoBackGUIC")) return nullptr;
        auto* screen = dynamic_cast<GoBackGUIC*>(GUIController::Ins()->instantiatedGUIs["GoBackGUIC"].Get());
        LandDataC* offered = screen ? screen->landData : nullptr;
        GUIController::Ins()->Close("GoBackGUIC");
        for (int i = 0; i < 60 && IsOpen("GoBackGUIC"); ++i) Step(frame);
        return offered;
    }

    std::vector<std::string> events;
    int fallenOn = -1; // the standing land's index when the last fall was logged
    EventToken eventToken, manyToken;
};

// Every world of the shipped catalogue, read when the tests are listed.
std::vector<std::string> ShippedWorlds() {
    std::vector<std::string> worlds;
    engine::ResetEngine();
    engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    if (auto* list = engine::Resources::Load<ListWorldDataC>("Datas/_List/Worlds"))
        for (WorldDatasC* world : list->Datas)
            if (world) worlds.push_back(world->path());
    engine::ResetEngine();
    return worlds;
}

class EveryEdgeTest : public FallTest, public testing::WithParamInterface<std::string> {};

// A careless start: holding forward and to one side for a while, then only forward.
struct Veer {
    Key side;
    float seconds;
};
std::ostream& operator<<(std::ostream& out, const Veer& veer) {
    return out << (veer.side == Key::D ? "right" : "left") << " for " << veer.seconds << " s";
}
class CarelessStartTest : public FallTest, public testing::WithParamInterface<Veer> {};
// The index in the catalogue of a world that a player walks to on purpose.
class SteeredStartTest : public FallTest, public testing::WithParamInterface<size_t> {};

} // namespace

// Stepping off any edge of any deck of any land, and holding forward on: the fall ends within
// five seconds, standing on something, never below the world; a hard landing on a land below the
// one stepped off offers the way back up to it, and one on the ground under the world is such a
// landing for every land but the first.
TEST_P(EveryEdgeTest, EveryFallOffALandEndsOnTheGroundWithTheWayBackOffered) {
    Begin();
    auto* world = Resources::Load<WorldDatasC>(GetParam());
    ASSERT_NE(world, nullptr);
    GoTo(*world->Datas.front());
    ASSERT_EQ(Lands()->currentWorld, world);
    const float ground = Lands()->firstLand()->transform().Position().y;
    LogCapture log;
    int falls = 0;
    for (size_t index = 0; index < world->Datas.size(); ++index) {
        const LandDataC& data = *world->Datas[index];
        for (const Deck& deck : DecksOf(*Lands()->GetLand(data.ID))) {
            for (const auto& edge : deck.edges) {
                SCOPED_TRACE(testing::Message() << data.ID << " " << deck.name << " at " << deck.top.x << ", " << deck.top.y << ", "
                                                << deck.top.z << ", stepping off toward " << edge.second.x << ", " << edge.second.z);
                GoTo(data);
                fallenOn = -1;
                events.clear();
                const Fall fall = StepOff(edge);
                if (!fall.fell || fall.carried) continue;
                ++falls;
                EXPECT_TRUE(fall.landed) << "still falling at " << Player()->transform().Position().x << ", " << Player()->transform().Position().y << ", " << Player()->transform().Position().z << " v " << Player()->charVelocity.y << " env " << Player()->envForce.x << "," << Player()->envForce.y << "," << Player()->envForce.z << " scale " << Time::TimeScale() << " climbing " << Player()->IsClimbing() << " active " << Player()->IsActivated() << " screens " << OpenScreens() << " below " << Below();
                EXPECT_LE(fall.seconds, 5.0);
                EXPECT_EQ(Lands()->currentWorld, world) << "fell into a portal or gate";
                EXPECT_GE(fall.lowest, Lands()->LowestPoint());
                const bool intoAHole = std::find(events.begin(), events.end(), "fall_into_hole") != events.end();
                const bool onTheGround = Player()->transform().Position().y < ground + 0.5f;
                if (onTheGround && index > 0 && !intoAHole) {
                    EXPECT_EQ(fallenOn, 0) << "no hard landing on the ground";
                }
                if (fallenOn >= 0 && fallenOn < static_cast<int>(index)) {
                    EXPECT_EQ(OfferedWayBack(), &data);
                } else if (fallenOn >= 0) {
                    EXPECT_EQ(OfferedWayBack(), nullptr);
                }
            }
        }
    }
    EXPECT_GT(falls, 0);
    EXPECT_FALSE(log.Contains("caught a fall below the world"));
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryEdgeTest, testing::ValuesIn(ShippedWorlds()), [](const auto& info) {
    std::string name = info.param.substr(info.param.find_last_of('/') + 1);
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
               name.end());
    return name;
});

// A fall that somehow gets below everything the world is made of (a gap in the ground, a bug) is
// caught there: the player is put on the standing land's start and, being below the highest land
// reached, is offered the way back up a second later.
TEST_F(FallTest, AFallBelowTheWorldIsCaughtOnTheStandingLand) {
    Begin();
    const LandDataC& highest = LandOf(1, 4);
    const LandDataC& standing = LandOf(1, 2);
    ClimbedTo(highest, standing);
    LandC& land = *Lands()->GetLand(standing.ID);
    events.clear();
    LogCapture log;
    Player()->SetPosition(Lands()->firstLand()->transform().Position() - Vector3(0, 1000, 0), Quaternion(1, 0, 0, 0));
    Run(5);
    EXPECT_LT(DistanceToStart(land), 0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"dead_fall:" + highest.ID});
    EXPECT_TRUE(log.Contains("caught a fall below the world"));
    Run(70);
    EXPECT_TRUE(IsOpen("GoBackGUIC"));
}

// From a fresh start, holding forward walks the new player through the first climbing world's
// gate, onto that world's first land.
TEST_F(FallTest, HoldingForwardFromAFreshStartLeadsIntoTheFirstWorld) {
    Begin();
    ASSERT_EQ(Lands()->currentWorld, Worlds().Datas.front());
    Input::InjectKey(Key::W, true);
    for (int i = static_cast<int>(20 / frame); i > 0 && Lands()->currentWorld == Worlds().Datas.front(); --i) Frame();
    Input::InjectKey(Key::W, false);
    ASSERT_EQ(Lands()->currentWorld, Worlds().Datas[1]);
    for (int i = static_cast<int>(10 / frame); i > 0 && !Player()->IsActivated(); --i) Frame();
    Seconds(0.5f);
    EXPECT_EQ(Lands()->StandingLand()->ID, LandOf(1, 0).ID);
}

// A new player who veers off the straight line for a moment, then holds forward, ends in the
// first world's gate or stays in the hub: never in a later world.
TEST_P(CarelessStartTest, VeeringThenHoldingForwardNeverLeadsIntoALaterWorld) {
    Begin();
    events.clear();
    Input::InjectKey(Key::W, true);
    Input::InjectKey(GetParam().side, true);
    Seconds(GetParam().seconds);
    Input::InjectKey(GetParam().side, false);
    Seconds(5);
    Input::InjectKey(Key::W, false);
    Seconds(1);
    for (const std::string& event : events)
        if (event.rfind("select_land:", 0) == 0) {
            EXPECT_EQ(event, "select_land:" + Worlds().Datas[1]->ID);
        }
    const WorldDatasC* world = Lands()->currentWorld;
    EXPECT_TRUE(world == Worlds().Datas[0] || world == Worlds().Datas[1]) << "in " << (world ? world->ID : "no world");
}

INSTANTIATE_TEST_SUITE_P(Shipped, CarelessStartTest,
                         testing::ValuesIn(std::vector<Veer>{{Key::D, 0.3f}, {Key::D, 0.6f}, {Key::D, 0.9f}, {Key::D, 1.3f}, {Key::D, 1.6f},
                                                             {Key::D, 2.0f}, {Key::A, 0.3f}, {Key::A, 0.6f}, {Key::A, 0.9f}, {Key::A, 1.3f},
                                                             {Key::A, 1.6f}, {Key::A, 2.0f}}));

// A player who means to go to a later world steers there with the stick: to the gate's outer
// side, round the wall in front of it, and in.
TEST_P(SteeredStartTest, SteeringRoundTheWallsEntersEveryLaterWorldsGate) {
    Begin();
    WorldDatasC* world = Worlds().Datas[GetParam()];
    const Transform* gate = HubGateInto(*world);
    const Transform* first = HubGateInto(*Worlds().Datas[1]);
    ASSERT_TRUE(gate && first) << world->ID;
    const Vector3 outward = math::Normalized(Vector3(gate->Position().x - first->Position().x, 0, gate->Position().z - first->Position().z));
    events.clear();
    VirtualThumbs thumbs;
    for (const Vector3& target : {gate->Position() + outward * 3.5f, gate->Position()}) {
        for (int i = static_cast<int>(15 / frame); i > 0 && Lands()->currentWorld == Worlds().Datas[0]; --i) {
            const Vector3 at = Player()->transform().Position();
            const Vector3 to(target.x - at.x, 0, target.z - at.z);
            if (math::Magnitude(to) < 0.4f) break;
            const Vector3 stick = math::Inverse(math::Euler(0, Player()->_mcamera->transform().EulerAngles().y, 0)) * math::Normalized(to);
            thumbs.Steer({stick.x, stick.z});
            thumbs.EndFrame();
            Frame();
        }
    }
    thumbs.ReleaseAll();
    Seconds(1);
    EXPECT_NE(std::find(events.begin(), events.end(), "select_land:" + world->ID), events.end());
    for (int i = static_cast<int>(10 / frame); i > 0 && !(Lands()->currentWorld == world && Player()->IsActivated()); --i) Frame();
    Seconds(0.5f);
    EXPECT_EQ(Lands()->StandingLand()->ID, world->Datas.front()->ID);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SteeredStartTest, testing::Values(2, 3));

// Nothing on the hub that a new player climbs leads into a gate: walking off any edge of it, and
// on for a while, leaves the player in the hub.
TEST_F(FallTest, NoWayOffTheHubsClimbsLeadsIntoAGate) {
    Begin();
    WorldDatasC* hub = Worlds().Datas.front();
    const float floor = Lands()->firstLand()->transform().Position().y;
    int edges = 0;
    for (const Deck& deck : DecksOf(*Lands()->firstLand())) {
        if (deck.top.y < floor + 0.5f) continue;
        for (const auto& edge : deck.edges) {
            SCOPED_TRACE(testing::Message() << deck.name << ", stepping off toward " << edge.second.x << ", " << edge.second.z);
            ++edges;
            WalkOff(edge, 6);
            ASSERT_EQ(Lands()->currentWorld, hub);
        }
    }
    EXPECT_GT(edges, 0) << "the practice tower";
}
