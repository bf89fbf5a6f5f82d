// Starts the game: the background music, the loading screen that stays until the first world is
// in place and then hands over to the play screen, and the asset store.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClipField.h"
#include "engine/core/Routine.h"
#include "extension/Singleton.h"

#include <memory>

class AppManagerC : public KeloExtension::Singleton<AppManagerC> {
public:
    std::shared_ptr<engine::AudioClip> bgSound;
    bool IsInitilizedAdressable = false;

    void Start() override;

    static void Describe(engine::FieldList& f) { f.field("bgSound", &AppManagerC::bgSound); }

private:
    engine::Routine IEInitAddressable();
};
ENGINE_SERIALIZABLE(AppManagerC);
