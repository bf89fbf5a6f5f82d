// A timed power-up of the player (high jump, double jump): a catalogue record whose concrete
// kinds say what it does to the player while it lasts.
#pragma once

#include "engine/core/GameObject.h"
#include "game/data/BaseData.h"

class PlayerC;

class BoosterC : public BaseData {
public:
    int TimeUse = 0;                         // seconds
    int Price = 0;                           // coins, shown in offers and on the booster button
    engine::Ref<engine::GameObject> ModelPrefab;  // display model; not read by the game

    virtual void Boost(PlayerC& player) = 0;
    virtual void RemoveBoost(PlayerC& player) = 0;

    static void Describe(engine::FieldList& f) {
        BaseData::Describe(f);
        f.field("TimeUse", &BoosterC::TimeUse).Range(0, engine::MaxContentSeconds).field("Price", &BoosterC::Price).Range(0, 1e9).field("ModelPrefab", &BoosterC::ModelPrefab);
    }
};
