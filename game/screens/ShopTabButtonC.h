// A button that opens the shop on one of its tabs: the skin screen's HATS opens it on the hats.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"

class ShopTabButtonC : public engine::Component {
public:
    int tab = 0; // the shop's tab, from 0

    void Start() override;
    void OnClick();

    static void Describe(engine::FieldList& f) { f.field("tab", &ShopTabButtonC::tab).Range(0, 100); }
};
ENGINE_SERIALIZABLE(ShopTabButtonC);
