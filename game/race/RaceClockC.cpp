/*
 * Times climbs at three levels at once: a land, its world and the whole course. LateUpdate moves
 * the clocks, records the player's pose and drives the ghost, while standing changes and
 * checkpoints decide when a land's climb starts, finishes or is abandoned. World and course climbs
 * are tracked by `next`, the index of the land due, and go on through falls; they are saved to
 * survive a restart, which a land's climb is not. Lookups by place find nothing until EnsureIndex
 * has succeeded.
 */
#include "game/race/RaceClockC.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/PlayerPrefs.h"
#include "game/data/DataManagerC.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/SavedKeys.h"
#include "game/data/VehicleDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/CheckPointC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandC.h"
#include "game/flow/LandManagerC.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/CharacterModelC.h"
#include "game/player/PlayerC.h"
#include "game/race/GhostGuideC.h"
#include "game/race/GhostRunnerC.h"

#include <cmath>

using engine::PlayerPrefs;
namespace math = engine::math;

namespace {

PlayerC* ThePlayer() { return GameplayManagerC::Ins() ? GameplayManagerC::Ins()->Player() : nullptr; }

// Unlike a best time, 0 passes: a climb is saved the moment it starts.
bool IsElapsed(float seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds <= PersonalBests::MaxSeconds; }

} // namespace

void RaceClockC::SetUp() {
    standingToken = LandManagerC::OnChangeStandingLand.Subscribe([this](LandDataC* land) { OnStandingChanged(land); });
    checkpointToken = CheckPointC::OnReach.Subscribe([this](CheckPointC& checkpoint) { OnCheckpoint(checkpoint); });
    ghostsToken = PersonalBests::OnChangeGhostsOn.Subscribe([this](bool on) {
        if (!on && ghost) ghost->Stop();
    });
    LoadClimbs();
}

void RaceClockC::OnDestroy() {
    SaveClimbs();
    LandManagerC::OnChangeStandingLand.Unsubscribe(standingToken);
    CheckPointC::OnReach.Unsubscribe(checkpointToken);
    PersonalBests::OnChangeGhostsOn.Unsubscribe(ghostsToken);
    Singleton::OnDestroy();
}

void RaceClockC::OnApplicationPause(bool paused) {
    // A paused app may be ended by the system without OnDestroy, so the clocks are written now.
    if (paused) SaveClimbs();
}

void RaceClockC::OnApplicationFocus(bool focused) {
    if (!focused) SaveClimbs();
}

const std::optional<RaceResult>& RaceClockC::LastResult(RaceScope scope) const {
    return scope == RaceScope::Land ? lastLand : scope == RaceScope::World ? lastWorld : lastCourse;
}

const RaceResult* RaceClockC::ClimbReaching(const LandDataC& land) const {
    if (!lastLand) return nullptr;
    if (lastLand->id == land.ID) return &*lastLand;
    for (const Place& place : places)
        if (place.land->ID == lastLand->id) return NextLand(place.land) == &land ? &*lastLand : nullptr;
    return nullptr;
}

// Builds the flat list of places once, on the first call after the data has loaded; until then it
// returns false and the callers do nothing.
bool RaceClockC::EnsureIndex() {
    if (indexed) return true;
    DataManagerC* data = DataManagerC::Ins();
    ListWorldDataC* worlds = data && data->IsLoaded() ? data->Worlds() : nullptr;
    if (!worlds) return false;
    indexed = true;
    // The first world is the hub where the worlds are chosen; the course is every world after it.
    const size_t firstCourseWorld = worlds->Datas.size() > 1 ? 1 : 0;
    for (size_t w = 0; w < worlds->Datas.size(); ++w) {
        WorldDatasC* each = worlds->Datas[w];
        if (!each) continue;
        for (size_t i = 0; i < each->Datas.size(); ++i) {
            Place place{each->Datas[i], each, static_cast<int>(i), -1};
            if (w >= firstCourseWorld) {
                // Counts on through the worlds: if the first course world has 10 lands they get 0
                // to 9, and the next world starts at 10. Lands of the hub keep -1.
                place.courseIndex = static_cast<int>(courseLands.size());
                courseLands.push_back(each->Datas[i]);
            }
            places.push_back(place);
        }
    }
    // A saved climb that no longer fits the catalogue is dropped.
    bool fits = false;
    for (const Place& place : places)
        if (place.world->ID == worldID && world.next < static_cast<int>(place.world->Datas.size())) fits = true;
    // LoadClimbs can't check this, as the catalogue may not be loaded by then. `next` must be an
    // index in its world: of 8 lands, 7 fits and 8 doesn't.
    if (world.running && !fits) world.running = false;
    if (course.running && course.next >= static_cast<int>(courseLands.size())) course.running = false;
    return true;
}

const RaceClockC::Place* RaceClockC::PlaceOf(const LandDataC* land) const {
    if (!land) return nullptr;
    for (const Place& place : places)
        if (place.land == land) return &place;
    return nullptr;
}

LandDataC* RaceClockC::NextLand(const LandDataC* land) const {
    const Place* place = PlaceOf(land);
    // The top land of a world has no next one: the search does not cross into the world after it.
    if (!place || place->index + 1 >= static_cast<int>(place->world->Datas.size())) return nullptr;
    return place->world->Datas[static_cast<size_t>(place->index + 1)];
}

bool RaceClockC::IsNext(const LandDataC* below, const LandDataC* above) const {
    // Without the null test, a null `above` would match the null that NextLand gives for a top
    // land.
    return above && NextLand(below) == above;
}

LandC* RaceClockC::Loaded(const LandDataC* land) const {
    LandManagerC* lands = LandManagerC::Ins();
    LandC* loaded = lands && land ? lands->GetLand(land->ID) : nullptr;
    return loaded && loaded->IsMine(*land) ? loaded : nullptr;
}

// The reverse of GhostRunnerC::ShowAt: a figure heading 120 degrees on a land turned 90 is kept as
// 30. Whatever can't be found, such as the model or the vehicle, leaves its default in the pose.
GhostPose RaceClockC::CurrentPose(const LandC& land) const {
    GhostPose pose;
    const PlayerC* player = ThePlayer();
    const CharacterGraphicC* graphic = player ? player->Graphic() : nullptr;
    if (!graphic) return pose;
    const engine::Transform& space = land.transform();
    pose.position = space.InverseTransformPoint(graphic->transform().Position());
    pose.yaw = math::EulerAngles(math::Inverse(space.Rotation()) * graphic->transform().Rotation()).y;
    pose.climbing = player->IsClimbing();
    if (const VehicleDataC* vehicle = graphic->CurrentVehicle()) pose.vehicleType = static_cast<int>(vehicle->Type);
    const CharacterModelC* model = graphic->CurrentModel();
    if (const CharacterAnimatorC* animator = model ? model->Animator() : nullptr) {
        pose.state = animator->CurrentState();
        pose.moveSpeed = math::Clamp01(animator->targetMoveSpeed);
        pose.landing = animator->IsLanding();
    }
    return pose;
}

void RaceClockC::LateUpdate() {
    PlayerC* player = ThePlayer();
    LandManagerC* lands = LandManagerC::Ins();
    // Loading a world, or before the first one is in place: no clock runs.
    if (!player || !player->IsActivated() || !lands || !lands->IsInitilized() || !EnsureIndex()) return;
    const float dt = engine::Time::DeltaTime();
    // These run whether or not a land is being timed, so falls and the way back up count in the
    // world's and the course's time.
    if (world.running) world.seconds += dt;
    if (course.running) course.seconds += dt;
    if (world.running || course.running) {
        sinceSave += dt;
        if (sinceSave >= SaveEvery) SaveClimbs();
    }
    LandDataC* standing = lands->StandingLand();
    LandC* land = Loaded(standing);
    const engine::Vector3 at = player->transform().Position();
    const bool onStart = land && math::Distance(at, land->PlayerStartPosition().Position()) <= StartRadius;
    // A move this large in one frame is a placement, not a step. It tells a player put back on the
    // timed land's start from one still standing there as the clock begins.
    const bool placed = math::Distance(at, lastPosition) > PlacedDistance;
    lastPosition = at;
    // Put on a land's start (sent there from the map, or back after a fall was caught): that
    // land's clock starts again from there.
    if (running && onStart && (standing != runLand || placed)) AbandonLand();
    // After AbandonLand above, `running` is false and this is skipped: the same frame arms the
    // land, and its clock starts from 0 once the player steps off the start.
    if (running) {
        // Advanced before recording, so the sample, the ghost and the split share one moment.
        // While the land isn't loaded the time still counts, but nothing is recorded.
        landTime += dt;
        if (LandC* timed = Loaded(runLand)) {
            const GhostPose pose = CurrentPose(*timed);
            recorder.Record(landTime, pose);
            if (ghost) ghost->ShowAt(landTime);
            UpdateLiveSplit(pose.position);
        }
        return;
    }
    // Standing on a land's start, then stepping off it, starts that land's clock.
    if (onStart) armedLand = standing;
    else if (armedLand && armedLand == standing) StartLand(standing);
    else armedLand = nullptr;
}

void RaceClockC::UpdateLiveSplit(const engine::Vector3& landPosition) {
    // Searched near the last match: the climb moves on a few samples a frame at most.
    constexpr size_t kWindow = 45;
    // The recording stays with the figure after it has gone at the end of its climb.
    if (!racing || !ghost || ghost->Ghost().samples.empty()) return;
    const GhostRecording& raced = ghost->Ghost();
    // The first search of a climb passes the end as its centre and so covers all samples. Later
    // ones stay within 45 samples, about 3 seconds at 15 a second, so a path that passes close to
    // itself doesn't match a far earlier or later part.
    splitSample = raced.NearestSample(landPosition, liveSplit ? splitSample : raced.samples.size(), kWindow);
    // Positive when behind: at 20.0 s on a spot the ghost passed at 18.5, the split is +1.5.
    liveSplit = landTime - raced.samples[splitSample].time;
}

void RaceClockC::OnStandingChanged(LandDataC* now) {
    if (!EnsureIndex()) return;
    LandDataC* before = lastStanding;
    lastStanding = now;
    armedLand = nullptr;
    // A world's or the course's end is shown where it was reached, not on a later return.
    lastWorld.reset();
    lastCourse.reset();
    // With land 3 timed, standing on 4 goes on, standing on 2 goes on until 3 has been entered,
    // and null or another land abandons.
    if (running) {
        // Over the top of the timed land onto the next one, or still on the checkpoint of the
        // land below where the clock started: the climb goes on. Anywhere else ends it.
        if (now == runLand) entered = true;
        else if (!IsNext(runLand, now) && !(IsNext(now, runLand) && !entered)) AbandonLand();
    }
    CheckClimbs(now);
    PlayerC* player = ThePlayer();
    if (!running && before && IsNext(before, now) && player && player->IsActivated()) StartLand(now);
}

void RaceClockC::OnCheckpoint(CheckPointC& checkpoint) {
    // The land the checkpoint stands on, whichever land it opens.
    const LandC* on = checkpoint.gameObject().GetComponentInParent<LandC>();
    LandDataC* land = on ? on->Data() : nullptr;
    if (!EnsureIndex() || !land) return;
    // Must come before the start at the end of this method: FinishLand reads `runLand` and
    // `landTime`, which StartLand overwrites, and clears `running`, which lets the next land
    // start.
    if (running && runLand == land) FinishLand();
    // The timed land's own checkpoint was passed by: that climb has no time.
    else if (running && IsNext(runLand, land)) AbandonLand();
    if (const Place* place = PlaceOf(land)) {
        if (world.running && place->world->ID == worldID)
            Advance(world, place->index, static_cast<int>(place->world->Datas.size()) - 1, RaceScope::World, worldID);
        if (course.running && place->courseIndex >= 0)
            Advance(course, place->courseIndex, static_cast<int>(courseLands.size()) - 1, RaceScope::Course, {});
    }
    // A checkpoint is the start line of the land above it.
    if (!running)
        if (LandDataC* above = NextLand(land)) StartLand(above);
}

void RaceClockC::StartLand(LandDataC* land) {
    LandC* loaded = Loaded(land);
    const Place* place = PlaceOf(land);
    if (!loaded || !place) return;
    armedLand = nullptr;
    running = true;
    runLand = land;
    LandManagerC* lands = LandManagerC::Ins();
    // False when the clock was started from the checkpoint below; OnStandingChanged then tolerates
    // that lower land until this one is entered.
    entered = lands && lands->StandingLand() == land;
    landTime = 0;
    const std::optional<BestTime> best = PersonalBests::Get(RaceScope::Land, land->ID);
    // Taken now, so the result can show the best as it was before this climb.
    landBest = best ? std::optional<float>(best->seconds) : std::nullopt;
    recorder.Begin(land->ID);
    recorder.Record(0, CurrentPose(*loaded));
    // The first land's start is the start of its world, and of the course; a climb already past
    // its first land goes on (the player fell back to the bottom).
    if (place->index == 0 && !(world.running && worldID == place->world->ID && world.next > 0)) {
        // Reached also while `next` is still 0: no land has been passed yet, so a new start on the
        // first land puts the clock back to 0.
        world = {true, 0, 0};
        worldID = place->world->ID;
        lastWorld.reset();
        SaveClimbs();
    }
    if (place->courseIndex == 0 && !(course.running && course.next > 0)) {
        course = {true, 0, 0};
        lastCourse.reset();
        SaveClimbs();
    }
    liveSplit.reset();
    // Cleared here because StartGhost can return before setting it. The emptied `liveSplit` makes
    // the first split search the whole recording.
    racing = false;
    StartGhost(*land, *loaded);
    OnLandStarted.Invoke(land);
}

void RaceClockC::StartGhost(LandDataC& land, LandC& loaded) {
    if (!ghost) return;
    ghost->Stop();
    if (!PersonalBests::GhostsOn()) return;
    const std::optional<GhostRecording> best = PersonalBests::BestGhost(land.ID);
    const std::optional<GhostRecording> imported = PersonalBests::ImportedGhost(land.ID);
    racing = best || imported;
    // The faster of the two runs, the player's own on a tie: a best of 40 against an imported 38
    // plays the imported one. The guide comes last and gives no split, as `racing` is false for
    // it.
    if (best && (!imported || best->seconds <= imported->seconds)) ghost->Play(*best, loaded.transform(), GhostKind::Best);
    else if (imported) ghost->Play(*imported, loaded.transform(), GhostKind::Imported);
    else if (const GhostRecording* guide = GhostGuideC::For(land)) ghost->Play(*guide, loaded.transform(), GhostKind::Guide);
}

void RaceClockC::FinishLand() {
    LandC* loaded = Loaded(runLand);
    std::optional<GhostRecording> recorded = loaded ? recorder.Finish(landTime, CurrentPose(*loaded)) : std::nullopt;
    // Without the loaded land there is no final pose: the time counts, but no ghost is kept.
    if (!loaded) recorder.Cancel();
    running = false;
    if (ghost) ghost->Stop();
    RaceResult result{RaceScope::Land, runLand->ID, runLand->Name, landTime, landBest, false};
    result.newBest = PersonalBests::Offer(RaceScope::Land, runLand->ID, landTime);
    std::string kept;
    if (result.newBest) {
        // A climb too long for a ghost is the best without one: the old ghost is not its.
        if (recorded) {
            PersonalBests::SetBestGhost(*recorded);
            kept = ", a new best, its ghost " + std::to_string(recorded->samples.size()) + " samples in " +
                   std::to_string(recorded->Pack().size()) + " bytes";
        } else {
            PersonalBests::ClearBestGhost(runLand->ID);
            kept = ", a new best, too long for a ghost";
        }
    }
    engine::Log::Info("race: climbed land " + runLand->ID + " in " + std::to_string(landTime) + " s" + kept);
    // Stored before the events, so a listener that asks LastResult gets this climb.
    lastLand = result;
    if (recorded) OnGhostRecorded.Invoke(*recorded);
    OnFinished.Invoke(result);
}

// Ends the land's climb without a result; the world and course clocks run on.
void RaceClockC::AbandonLand() {
    recorder.Cancel();
    running = false;
    if (ghost) ghost->Stop();
    OnLandAbandoned.Invoke();
}

void RaceClockC::Advance(Climb& climb, int index, int last, RaceScope scope, const std::string& id) {
    // The next land due, or the one after it (its checkpoint walked round).
    if (index != climb.next && index != climb.next + 1) return;
    // `next` moves up, not back: with 3 due, land 3 makes it 4, land 4 makes it 5, and land 2
    // touched again is ignored.
    climb.next = index + 1;
    // Finish clears `running`, so the save after it deletes the stored climb.
    if (index >= last) Finish(climb, scope, id);
    SaveClimbs();
}

void RaceClockC::Finish(Climb& climb, RaceScope scope, const std::string& id) {
    climb.running = false;
    // Read before Offer, which may overwrite it.
    const std::optional<BestTime> best = PersonalBests::Get(scope, id);
    std::string name;
    for (const Place& place : places)
        if (scope == RaceScope::World && place.world->ID == id) name = place.world->Name;
    RaceResult result{scope, id, name, climb.seconds, best ? std::optional<float>(best->seconds) : std::nullopt, false};
    result.newBest = PersonalBests::Offer(scope, id, climb.seconds);
    (scope == RaceScope::World ? lastWorld : lastCourse) = result;
    OnFinished.Invoke(result);
}

void RaceClockC::CheckClimbs(const LandDataC* standing) {
    const Place* place = PlaceOf(standing);
    // Standing on no known land leaves the climbs running.
    if (!place) return;
    // With land 2 due, standing on 3 is allowed, as it is reached over the top of 2; standing on 4
    // ends the climb. Lower lands of the same world are fine.
    bool changed = false;
    // Skipping ahead of the next land due, or leaving, ends the climb untimed.
    if (world.running && (place->world->ID != worldID || place->index > world.next + 1)) {
        world.running = false;
        changed = true;
    }
    if (course.running && (place->courseIndex < 0 || place->courseIndex > course.next + 1)) {
        course.running = false;
        changed = true;
    }
    if (changed) SaveClimbs();
}

void RaceClockC::LoadClimbs() {
    worldID = PlayerPrefs::GetString(SavedKeys::RaceWorldId);
    // The fallbacks NAN and -1 fail the checks below, so a climb with a missing part isn't
    // resumed.
    world.seconds = PlayerPrefs::GetFloat(SavedKeys::RaceWorldTime, NAN);
    world.next = PlayerPrefs::GetInt(SavedKeys::RaceWorldNext, -1);
    world.running = !worldID.empty() && IsElapsed(world.seconds) && world.next >= 0;
    course.seconds = PlayerPrefs::GetFloat(SavedKeys::RaceCourseTime, NAN);
    course.next = PlayerPrefs::GetInt(SavedKeys::RaceCourseNext, -1);
    course.running = IsElapsed(course.seconds) && course.next >= 0;
}

// Makes the store match the climbs: a running one is written, an ended one has its keys removed,
// or the next load would bring it back.
void RaceClockC::SaveClimbs() {
    sinceSave = 0;
    if (world.running) {
        PlayerPrefs::SetString(SavedKeys::RaceWorldId, worldID);
        PlayerPrefs::SetFloat(SavedKeys::RaceWorldTime, world.seconds);
        PlayerPrefs::SetInt(SavedKeys::RaceWorldNext, world.next);
    } else if (PlayerPrefs::HasKey(SavedKeys::RaceWorldId)) {
        for (const char* key : {SavedKeys::RaceWorldId, SavedKeys::RaceWorldTime, SavedKeys::RaceWorldNext}) PlayerPrefs::DeleteKey(key);
    }
    // The course has no ID to save, so its time key tells whether a climb is stored.
    if (course.running) {
        PlayerPrefs::SetFloat(SavedKeys::RaceCourseTime, course.seconds);
        PlayerPrefs::SetInt(SavedKeys::RaceCourseNext, course.next);
    } else if (PlayerPrefs::HasKey(SavedKeys::RaceCourseTime)) {
        for (const char* key : {SavedKeys::RaceCourseTime, SavedKeys::RaceCourseNext}) PlayerPrefs::DeleteKey(key);
    }
}
