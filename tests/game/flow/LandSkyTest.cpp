#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameSceneFixture.h"
#include "game/player/CustomBlenderC.h"

namespace {

// Each land shows its own sky: standing on a land of another world fades the sky to that
// land's sky asset.
class LandSkyTest : public testsupport::GameSceneFixture {
protected:
    static std::shared_ptr<engine::Texture> SkyOf(const LandDataC& land) { return CustomBlenderC::SkyTexture(land.SkyboxTexture); }
    static engine::Material& Sky() { return *CustomBlenderC::Ins()->blendMaterial; }
};

TEST_F(LandSkyTest, EveryShippedLandNamesASkyThatPaints) {
    for (WorldDatasC* world : Worlds().Datas)
        for (LandDataC* land : world->Datas) {
            SCOPED_TRACE(land->ID);
            std::shared_ptr<engine::Texture> sky = SkyOf(*land);
            ASSERT_NE(sky, nullptr);
            EXPECT_EQ(sky->Kind(), engine::TextureKind::Cubemap);
        }
}

TEST_F(LandSkyTest, TheSkyFadesToTheStandingLandsSky) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    Run(60 * 3);
    EXPECT_EQ(engine::RenderSettings::Skybox().get(), &Sky());
    const LandDataC& first = *Lands()->StandingLand();
    EXPECT_EQ(Sky().GetTexture("_Tex2"), SkyOf(first));
    EXPECT_FLOAT_EQ(Sky().GetFloat("_BlendCubemaps"), 1.0f);

    // A land of another world, under another sky.
    const LandDataC* other = nullptr;
    for (WorldDatasC* world : Worlds().Datas)
        if (!world->Has(first) && SkyOf(*world->Datas.front()) != SkyOf(first)) other = world->Datas.front();
    ASSERT_NE(other, nullptr);
    Lands()->Go(other->ID);
    Run(60 * 5);
    ASSERT_EQ(Lands()->StandingLand()->ID, other->ID);
    EXPECT_EQ(Sky().GetTexture("_Tex"), SkyOf(first)) << "faded from";
    EXPECT_EQ(Sky().GetTexture("_Tex2"), SkyOf(*other)) << "faded to";
    EXPECT_FLOAT_EQ(Sky().GetFloat("_BlendCubemaps"), 1.0f);
}

} // namespace
