// Forwards every paid ad impression to the attribution service.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/EventSubscriptions.h"

namespace API::Ads {

class AttributionLogger : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList&) {}

private:
    engine::EventSubscriptions subscriptions;
};
ENGINE_SERIALIZABLE(AttributionLogger);

} // namespace API::Ads
