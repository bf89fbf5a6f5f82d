// Tells the player when progress cannot be kept on this device (a store that could not be opened
// or written, a read-only data folder): its notice shows from the start and stays. Otherwise the
// notice stays hidden; the store's own log line says why.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class SavingNoticeC : public engine::Component {
public:
    engine::Ref<engine::GameObject> notice;

    void Start() override;

    static void Describe(engine::FieldList& f) { f.field("notice", &SavingNoticeC::notice); }
};
ENGINE_SERIALIZABLE(SavingNoticeC);
