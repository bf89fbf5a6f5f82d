// Tests of the catalogue records run on the small catalogue in tests/fixtures/catalogue:
// worlds A, B, C, D (lands A1 A2 | B1 | C1 C2 | D1, A1 unlocked by default), skins Ninja (owned),
// Robot (unlocked), Pirate (locked; unlocks the Cap and owns the Glasses), hats Cap and Glasses.
#pragma once

#include "engine/assets/Resources.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ListWorldDataC.h"
#include "support/EngineFixture.h"

#include <string>

namespace testsupport {

class CatalogueFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetContentFolder(SKYCLIMB_TEST_FIXTURES "/catalogue");
    }
    static ListWorldDataC& Worlds() { return *engine::Resources::Load<ListWorldDataC>("Datas/_List/Worlds"); }
    static ListShopDataC& Skins() { return *engine::Resources::Load<ListShopDataC>("Datas/_List/Skins"); }
    static ListShopDataC& Hats() { return *engine::Resources::Load<ListShopDataC>("Datas/_List/Hats"); }
    template <class T = LandDataC>
    static T& Data(const std::string& path) {
        return *engine::Resources::Load<T>(path);
    }
};

} // namespace testsupport
