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
    static constexpr float kLongestWait = 0.25f; // seconds of real time for a loop to decode

    const WorldDatasC* playingWorld = nullptr;
    float waited = 0; // seconds the next world's loop has been decoding
};
ENGINE_SERIALIZABLE(WorldMusicC);
