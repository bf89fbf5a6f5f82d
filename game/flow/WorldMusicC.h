// Plays the music of the world the player is in: when the land manager moves to another world
// whose record names a `Music`, the music crossfades to it over `fadeTime` seconds of real time.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"

class WorldDatasC;

class WorldMusicC : public engine::Component {
public:
    float fadeTime = 2.0f; // seconds, real time

    void Update() override;

    static void Describe(engine::FieldList& f) { f.field("fadeTime", &WorldMusicC::fadeTime).Range(0, 60); }

private:
    const WorldDatasC* playingWorld = nullptr;
};
ENGINE_SERIALIZABLE(WorldMusicC);
