// Times the climb on game time, so its clocks stand still while the game is paused:
// - a land from leaving its start (or the checkpoint of the land below, or the first step above
//   it) to reaching its checkpoint; dropping back out of it ends that try untimed, and being put
//   back on its start starts it again;
// - a world from its first land's start to its last land's checkpoint, and the course (every
//   world after the first, the hub) from its first land to the summit. Both go on through falls
//   and across sessions (they are saved as they run), and end untimed when the player skips
//   ahead of the next land due (a teleport up) or leaves the world or the course.
// Each finish is offered to the personal bests; the best climb of a land keeps its ghost, and
// the ghost to race (the best, an imported one that is faster, else the land's guide) runs
// beside the player while a land is timed.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "extension/Singleton.h"
#include "game/race/GhostRecorder.h"
#include "game/race/GhostRunnerC.h"
#include "game/race/PersonalBests.h"

#include <optional>
#include <string>
#include <vector>

class CheckPointC;
class LandC;
class LandDataC;
class WorldDatasC;

struct RaceResult {
    RaceScope scope = RaceScope::Land;
    std::string id;   // the land's or the world's; empty for the course
    std::string name; // the land's or the world's
    float seconds = 0;
    std::optional<float> previousBest;
    bool newBest = false;
    // Against the best before this one, in seconds: negative when ahead of it.
    std::optional<float> Split() const {
        return previousBest ? std::optional<float>(seconds - *previousBest) : std::nullopt;
    }
};

class RaceClockC : public KeloExtension::Singleton<RaceClockC> {
public:
    // Metres round a land's start point that count as standing on it.
    static constexpr float StartRadius = 0.75f;
    // Metres the player moves in one frame only when it is put somewhere.
    static constexpr float PlacedDistance = 2.0f;
    // Seconds of game time between saves of the world and course climbs under way.
    static constexpr float SaveEvery = 15;

    engine::Ref<GhostRunnerC> ghost;

    static inline engine::Event<LandDataC*> OnLandStarted;
    static inline engine::Event<> OnLandAbandoned;
    static inline engine::Event<const RaceResult&> OnFinished;
    // Every land climb that ended at its checkpoint, as a ghost (a tool keeps them as guides).
    static inline engine::Event<const GhostRecording&> OnGhostRecorded;

    bool IsTimingLand() const { return running; }
    LandDataC* TimedLand() const { return running ? runLand : nullptr; }
    float LandTime() const { return landTime; }
    // The best of the land being timed, when it has one.
    std::optional<float> LandBest() const { return landBest; }
    // Seconds behind (positive) or ahead of (negative) the ghost being raced, where the player
    // is now: the time into the climb against the moment the ghost's climb passed here. None
    // without a ghost to race (a guide is followed, not raced).
    std::optional<float> LiveSplit() const { return liveSplit; }
    bool IsTimingWorld() const { return world.running; }
    const std::string& TimedWorldID() const { return worldID; }
    float WorldTime() const { return world.seconds; }
    bool IsTimingCourse() const { return course.running; }
    float CourseTime() const { return course.seconds; }
    // The latest finish of each kind since the game started: a land's until the next land's, a
    // world's or the course's until the player stands on another land.
    const std::optional<RaceResult>& LastResult(RaceScope scope) const;
    // The climb just timed whose top reaches `land`: the land below it, or the land itself (a
    // world's last land has its own checkpoint). None when that climb was not timed.
    const RaceResult* ClimbReaching(const LandDataC& land) const;

    void SetUp() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    static void Describe(engine::FieldList& f) { f.field("ghost", &RaceClockC::ghost); }

private:
    // A world or the course under way: its seconds so far and the index of the next land due.
    struct Climb {
        bool running = false;
        float seconds = 0;
        int next = 0;
    };
    // Where a land stands in the catalogue.
    struct Place {
        LandDataC* land = nullptr;
        WorldDatasC* world = nullptr;
        int index = -1;       // in its world
        int courseIndex = -1; // in the course, or -1 for the hub
    };

    bool EnsureIndex();
    const Place* PlaceOf(const LandDataC* land) const;
    // The land above `land` in its world, or none at the top.
    LandDataC* NextLand(const LandDataC* land) const;
    bool IsNext(const LandDataC* below, const LandDataC* above) const;
    LandC* Loaded(const LandDataC* land) const;
    GhostPose CurrentPose(const LandC& land) const;
    void UpdateLiveSplit(const engine::Vector3& landPosition);

    void OnStandingChanged(LandDataC* now);
    void OnCheckpoint(CheckPointC& checkpoint);
    void StartLand(LandDataC* land);
    void FinishLand();
    void AbandonLand();
    void StartGhost(LandDataC& land, LandC& loaded);
    void Advance(Climb& climb, int index, int last, RaceScope scope, const std::string& id);
    void Finish(Climb& climb, RaceScope scope, const std::string& id);
    void CheckClimbs(const LandDataC* standing);
    void LoadClimbs();
    void SaveClimbs();

    GhostRecorder recorder;
    std::vector<Place> places;
    std::vector<LandDataC*> courseLands;
    bool indexed = false;

    bool running = false;
    LandDataC* runLand = nullptr;
    bool entered = false; // the player has stood on the timed land itself
    float landTime = 0;
    std::optional<float> landBest;
    std::optional<float> liveSplit;
    bool racing = false; // a best or imported ghost runs: the live split is against it
    size_t splitSample = 0;
    LandDataC* armedLand = nullptr; // the land whose start the player stands on
    LandDataC* lastStanding = nullptr;
    engine::Vector3 lastPosition{0, 0, 0};

    Climb world, course;
    std::string worldID;
    float sinceSave = 0;
    std::optional<RaceResult> lastLand, lastWorld, lastCourse;

    engine::EventToken standingToken, checkpointToken, ghostsToken;
};
ENGINE_SERIALIZABLE(RaceClockC);
