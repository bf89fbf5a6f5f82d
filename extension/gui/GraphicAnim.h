// A screen animation with one configuration per state.
#pragma once

#include "extension/gui/BaseGraphicAnim.h"

namespace KeloExtension::Animation {

// Gives a graphic animation two sets of settings and picks one by state, so a derived class only
// has to apply a set and play between the two. Setting a state applies its set directly, while
// playing can take the opposite set as its starting point.
template <class TConfig>
class GraphicAnim : public BaseGraphicAnim {
public:
    // Derived classes call this from their own `Describe` to keep the shared fields.
    static void Describe(engine::FieldList& f) {
        BaseGraphicAnim::Describe(f);
        f.field("delayPlay", &GraphicAnim::delayPlay).Range(0, engine::MaxContentSeconds)
            .field("visibleConfigs", &GraphicAnim::visibleConfigs)
            .field("hiddenConfigs", &GraphicAnim::hiddenConfigs);
    }

    float delayPlay = 0;
    TConfig visibleConfigs;
    TConfig hiddenConfigs;

    virtual void ApplyConfigs(const TConfig& configs) = 0;
    void SetState(GraphicState state) override { ApplyConfigs(GetConfigs(state)); }

    const TConfig& GetConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? visibleConfigs : hiddenConfigs;
    }
    const TConfig& GetOpositeConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? hiddenConfigs : visibleConfigs;
    }
};

} // namespace KeloExtension::Animation
