#include "game/flow/WorldMusicC.h"

#include "engine/audio/AudioResources.h"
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
    playingWorld = world;
    if (world->Music.IsEmpty()) return;
    if (auto clip = engine::AudioResources::LoadClip(world->Music.path)) audio->CrossFadeBGMusic(clip, fadeTime);
}
