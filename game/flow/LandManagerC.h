// Holds the lands of one world at a time: loads them one by one from their templates
// ("Lands/<asset name>") at the places their catalogue entries give, tracks the land the player
// stands on (saved, so the next run resumes there) and the highest land reached in the world,
// sends the player to a land by identifier, and offers the way back up after a hard landing or a
// fall into a hole.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "extension/Singleton.h"

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

class LandC;
class LandDataC;
class WorldDatasC;

class LandManagerC : public KeloExtension::Singleton<LandManagerC> {
public:
    // Index 0 is the world's first land; either empty or the whole world (or, while loading, the
    // part of it loaded so far).
    std::vector<engine::Ref<LandC>> lands;
    WorldDatasC* currentWorld = nullptr;
    int currentLoadingProgress = 0;
    int totalLoadingProgress = 0;

    static inline engine::Event<LandDataC*> OnChangeStandingLand;
    // The fraction of the running world load that is done, 0 to 1.
    static inline engine::Event<float> OnUpdateLoadingProgress;

    bool IsInitilized() const { return isInitilized; }
    // The recorded standing land, or the first loaded land's entry before one is recorded.
    LandDataC* StandingLand() const;
    // Ignored until the first world is in place; a land with the recorded `ID` changes nothing.
    void SetStandingLand(LandDataC* value);
    LandDataC* HighestLand() const { return highestLand; }

    LandC* firstLand() const;
    LandC* lastLand() const;
    LandDataC* firstLandData() const;

    // Replaces the loaded world; `finish` runs once the player is placed in it, just before the
    // player is let go again.
    engine::Routine IELoadWorld(WorldDatasC* world, bool showGUI, std::function<void()> finish);
    void Load(WorldDatasC* world, bool showGUI, std::function<void()> finish);

    // Within the current world the player is placed at once; another world is loaded first,
    // behind the world-loading screen.
    void Go(std::string_view landID);
    void Go(const LandDataC& data);

    // The first loaded land when none has that `ID`.
    LandC* GetLand(std::string_view landID) const;
    // 0 when the land is not loaded.
    int GetLandIndex(const LandDataC* data) const;
    bool IsHigher(const LandDataC* land, const LandDataC* compare) const;
    void SetHighestLand(LandDataC* landData);

    // After a hard landing: logs "dead_fall" and, when the player stands below the highest land,
    // opens the go-back screen one second of real time later.
    void CheckGoBack();
    // The player fell into a hole: back to the start of the world, then the go-back check.
    void EnterHole();
    // The height of the lowest piece of the loaded world; a player below it has nothing left
    // to land on.
    float LowestPoint() const { return lowestPoint; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine IEStart();
    engine::Routine IELoadWorld(WorldDatasC* worldData);
    engine::Routine IELoadLand(LandDataC* landData);
    void CountProgress();
    void InitFirstLand(LandC& land);
    void FindLandToGo(const std::string& landID);
    // Puts the player back under the game-play manager, keeping where it is in the world.
    void DetachPlayer() const;
    void FindLowestPoint();
    // A fall that has passed below the world: back onto the standing land's start, handled as
    // a hard landing there.
    void CatchFall();

    LandDataC* standingLand = nullptr;
    LandDataC* highestLand = nullptr;
    bool isInitilized = false;
    float lowestPoint = -std::numeric_limits<float>::infinity();
    engine::EventToken deadToken;
};
ENGINE_SERIALIZABLE(LandManagerC);
