// An on/off switch: a click flips `isOn`, shows or hides its check graphic and raises
// `onValueChanged` with the new state.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(FieldList& f) {
        Selectable::Describe(f);
        f.field("graphic", &Toggle::graphic).field("isOn", &Toggle::on);
    }

    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override;

private:
    void ShowGraphic();
    bool on = true;
};
ENGINE_SERIALIZABLE(Toggle);

} // namespace engine
