#include "game/flow/WorldMusicC.h"

#include "engine/audio/AudioResources.h"
#include "engine/core/Time.h"
#include "extension/audio/AudioManager.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/LandManagerC.h"

void WorldMusicC::Update() {
    // A world change is rare and the land manager names its world at once; a look each frame
    // sees it without a subscription to keep.
    LandManagerC* lands = LandManagerC::Ins();
    const WorldDatasC* world = lands ? lands->currentWorld : nullptr;
    if (!world || world == playingWorld) return;
    auto* audio = KeloExtension::Audio::AudioManager::Ins();
    if (!audio) return;
    // A world's loop takes milliseconds to decode: a worker decodes it while the frames go on,
    // and the crossfade starts once it is ready, or after kLongestWait (the load then waits for
    // the worker), so the music follows the world within a fixed time on any machine.
    if (!world->Music.IsEmpty() && !engine::AudioResources::ClipReady(world->Music.path) && waited < kLongestWait) {
        waited += engine::Time::UnscaledDeltaTime();
        return;
    }
    playingWorld = world;
    waited = 0;
    if (world->Music.IsEmpty()) return;
    if (auto clip = engine::AudioResources::LoadClip(world->Music.path)) audio->CrossFadeBGMusic(clip, fadeTime);
}
