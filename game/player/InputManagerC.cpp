/*
 * Merges keys, mouse and button records into flags in Update, then wipes the one-frame button
 * flags in LateUpdate.
 */
#include "game/player/InputManagerC.h"

#include "engine/input/Input.h"

// The reference stays valid when other ids are added, as unordered_map never moves its elements.
InputData& InputManagerC::GetInputData(const std::string& id) { return inputDatas[id]; }

void InputManagerC::Update() {
    using engine::Input;
    IsPressingUp = Input::GetKey(engine::Key::Space) || GetInputData("Up").IsPressing;
    IsPressingDown = Input::GetMouseButton(1) || GetInputData("Down").IsPressing;
    IsPressedJump = Input::GetKeyDown(engine::Key::Space) || GetInputData("Jump").IsPressDown;
}

void InputManagerC::LateUpdate() {
    for (auto& [id, data] : inputDatas) {
        data.IsPressUp = false;
        data.IsPressDown = false;
    }
}
