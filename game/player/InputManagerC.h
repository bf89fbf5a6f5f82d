// The player's press input: the on-screen buttons by id ("Jump", "Up", "Down") with the
// keyboard and mouse fallbacks, as three flags computed first thing every frame.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "extension/Singleton.h"
#include "game/player/InputData.h"

#include <string>
#include <unordered_map>

class InputManagerC : public KeloExtension::Singleton<InputManagerC> {
public:
    // Before the player reads the flags; the press flags are cleared after every reader.
    static constexpr int ExecutionOrder = -100;

    bool IsPressingUp = false;
    bool IsPressingDown = false;
    bool IsPressedJump = false;
    std::unordered_map<std::string, InputData> inputDatas;

    // The record for `id`, made on first use, so buttons and readers may come in any order.
    InputData& GetInputData(const std::string& id);
    bool IsPressing(const std::string& id) { return GetInputData(id).IsPressing; }

    void Update() override;
    void LateUpdate() override;
};
ENGINE_SERIALIZABLE(InputManagerC);
