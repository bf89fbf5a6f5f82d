/*
 * Runs the catalogue loading coroutine on a component, stepping frames by hand until the
 * component's flag is set, then looks at the pointers it filled in. One test takes a catalogue
 * away to see that the rest still arrive. The last test drives the fixture itself, to show that it
 * puts the content folder back.
 */
#include "CatalogueFixture.h"

#include "engine/assets/ContentCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/CatalogueLoader.h"
#include "game/data/ListBoosterC.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Gives the coroutine a component to run on and owns the struct it fills by reference. The flag is
// set only after the awaited load returns, so it also marks that the pointers are final.
class CatalogueHost : public engine::Component {
public:
    Catalogues catalogues;
    bool isLoaded = false;
    engine::Routine Load() {
        co_await CatalogueLoader::LoadCatalogues(catalogues);
        isLoaded = true;
    }
};

class CatalogueLoaderTest : public testsupport::CatalogueFixture {};

TEST_F(CatalogueLoaderTest, LoadsTheFourCataloguesOneAfterAnother) {
    auto* host = engine::GameObject::Create("Data")->AddComponent<CatalogueHost>();
    host->StartCoroutine(host->Load());
    int frames = 0;
    // The limit of ten frames turns a load that never finishes into a failed assertion instead of
    // an endless loop.
    while (!host->isLoaded && frames < 10) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(host->isLoaded);
    EXPECT_EQ(frames, 4);  // each load completes at the start of the frame after it was asked for
    // Pointers are compared, not contents: the loader must hand out the same shared record that a
    // direct load of the path returns.
    EXPECT_EQ(host->catalogues.ShopSkins, &Skins());
    EXPECT_EQ(host->catalogues.Hats, &Hats());
    EXPECT_EQ(host->catalogues.Worlds, &Worlds());
    ASSERT_NE(host->catalogues.Booters, nullptr);
    EXPECT_EQ(host->catalogues.Booters->ID, "boosters");
}

TEST_F(CatalogueLoaderTest, AMissingCatalogueStaysNoneAndTheOthersStillLoad) {
    auto folder = std::filesystem::temp_directory_path() / "skyclimb_catalogue_missing";
    // Leftovers of an interrupted run go first, because a copy without an overwrite option fails
    // on files that already exist.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(SKYCLIMB_TEST_FIXTURES "/catalogue", folder, std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder / "Datas/_List/Boosters.json");
    engine::Resources::SetContentFolder(folder.string());

    engine::LogCapture log;
    auto* host = engine::GameObject::Create("Data")->AddComponent<CatalogueHost>();
    host->StartCoroutine(host->Load());
    Run(6);
    EXPECT_TRUE(host->isLoaded);
    EXPECT_EQ(host->catalogues.Booters, nullptr);
    EXPECT_TRUE(log.Contains("missing asset 'Datas/_List/Boosters'"));
    EXPECT_NE(host->catalogues.Hats, nullptr);
    EXPECT_NE(host->catalogues.Worlds, nullptr);
    std::filesystem::remove_all(folder);
}

TEST_F(CatalogueLoaderTest, FixtureCatalogueIsCleanContent) {
    EXPECT_EQ(engine::RunContentCheck(SKYCLIMB_TEST_FIXTURES "/catalogue"), 0);
}

} // namespace

namespace {

// The fixture points the content folder at the small catalogue; the tests after it, in the same
// process, find the shipped content again.
TEST(CatalogueFixtureTest, LeavesTheContentFolderAsItFoundIt) {
    // A fixture's SetUp and TearDown are protected and its TestBody is pure virtual, so this local
    // type exposes the former and stubs the latter.
    struct OneTest : testsupport::CatalogueFixture {
        void TestBody() override {}
        using CatalogueFixture::SetUp;
        using CatalogueFixture::TearDown;
    } test;
    const std::string before = engine::Resources::ContentFolder();
    test.SetUp();
    // Without this check the last one would also pass if SetUp had changed nothing.
    EXPECT_NE(engine::Resources::ContentFolder(), before);
    test.TearDown();
    EXPECT_EQ(engine::Resources::ContentFolder(), before);
}

} // namespace
