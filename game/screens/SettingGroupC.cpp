/*
 * Loads the saved camera values into the sliders at the start and on each enable, and hands slider
 * changes to the data manager. A missing slider or data manager is skipped.
 */
#include "game/screens/SettingGroupC.h"

#include "game/data/DataManagerC.h"

void SettingGroupC::Start() {
    ShowSaved();
    if (fovSetting)
        fovSetting->onValueChanged.Subscribe([](float value) {
            if (DataManagerC* data = DataManagerC::Ins()) data->SetFOVSeting(value);
        });
    if (sensitiveSetting)
        sensitiveSetting->onValueChanged.Subscribe([](float value) {
            if (DataManagerC* data = DataManagerC::Ins()) data->SetSensitiveSeting(value);
        });
}

void SettingGroupC::OnEnable() { ShowSaved(); }

void SettingGroupC::ShowSaved() {
    const DataManagerC* data = DataManagerC::Ins();
    if (!data) return;
    // Set without notifying, since the handlers from `Start` would otherwise save the value that
    // was just read.
    if (fovSetting) fovSetting->SetValueWithoutNotify(data->FOVSeting());
    if (sensitiveSetting) sensitiveSetting->SetValueWithoutNotify(data->SensitiveSeting());
}
