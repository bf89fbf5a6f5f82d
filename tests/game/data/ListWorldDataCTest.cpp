/*
 * Checks the order in which worlds and their lands are presented, and the lookups that depend on
 * it or ignore it. The catalogue holds worlds A to D, and the saved selection is the state shared
 * by the tests: a selected world comes first, then the others in stored order starting from the
 * second. World A therefore appears only while it is selected. Other tests cover finding a land's
 * world, exact ID matching and the reset of progress.
 */
#include "CatalogueFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

// World names in the fixture are single letters, so they are joined without a separator; "CBD" is
// three worlds.
std::string Names(const std::vector<WorldDatasC*>& worlds) {
    std::string out;
    for (WorldDatasC* w : worlds) out += w->name();
    return out;
}

std::string Names(const std::vector<LandDataC*>& lands) {
    std::string out;
    for (LandDataC* l : lands) out += (out.empty() ? "" : " ") + l->name();
    return out;
}

class ListWorldDataCTest : public testsupport::CatalogueFixture {};

struct OrderCase {
    const char* selected;
    const char* worlds;
    const char* lands;
};

class PresentedOrderTest : public ListWorldDataCTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(PresentedOrderTest, SelectedWorldFirstThenTheOthersFromTheSecond) {
    Worlds().SetSelectedWorldID(GetParam().selected);
    // The capture must be in place before the walk below, as the sorted-world line is logged while
    // the worlds are listed.
    engine::LogCapture log;
    EXPECT_EQ(Names(Worlds().ListSortedWorlds()), GetParam().worlds);
    EXPECT_EQ(Names(Worlds().GetAllLands()), GetParam().lands);
    EXPECT_TRUE(log.Contains("Sorted world: " + std::string(1, GetParam().worlds[0])));
}

// An ID that matches no world gives the same order as no selection. Selecting B changes nothing
// either, since B already leads and is not listed twice.
INSTANTIATE_TEST_SUITE_P(Selections, PresentedOrderTest,
                         ::testing::Values(OrderCase{"", "BCD", "B1 C1 C2 D1"},
                                           OrderCase{"world_C", "CBD", "C1 C2 B1 D1"},
                                           OrderCase{"world_A", "ABCD", "A1 A2 B1 C1 C2 D1"},
                                           OrderCase{"world_B", "BCD", "B1 C1 C2 D1"},
                                           OrderCase{"world_nowhere", "BCD", "B1 C1 C2 D1"}));

TEST_F(ListWorldDataCTest, FirstAndLastLands) {
    EXPECT_EQ(Worlds().FirstLand()->name(), "A1");
    EXPECT_EQ(Worlds().FirstLandSorted()->name(), "B1");
    EXPECT_EQ(Worlds().LastLand()->name(), "D1");
    Worlds().SetSelectedWorldID("world_D");
    EXPECT_EQ(Worlds().FirstLandSorted()->name(), "D1");
    // With D selected the order is D, B, C, so the last land is C2. FirstLand below ignores the
    // selection and stays at A1.
    EXPECT_EQ(Worlds().LastLand()->name(), "C2");
    EXPECT_EQ(Worlds().FirstLand()->name(), "A1");
}

TEST_F(ListWorldDataCTest, SortedWorldsReadTheSelectionAtEachStep) {
    std::string seen;
    // The walk is lazy. It begins with no selection and yields B; the body then selects D, so C
    // follows and D is skipped as the selected world. D is never seen, because the place for the
    // selected world at the front has already passed.
    for (WorldDatasC* world : Worlds().IESortedWorlds()) {
        seen += world->name();
        Worlds().SetSelectedWorldID("world_D");  // D is now skipped by the rest of the walk
    }
    EXPECT_EQ(seen, "BC");
}

TEST_F(ListWorldDataCTest, LandIndexCountsInThePresentedOrder) {
    EXPECT_EQ(Worlds().GetLandIndex(Data("Datas/Lands/C2")), 2);
    // A land outside the presented order gives 0, the same index as the first land, so 0 alone
    // does not prove that the land was found.
    EXPECT_EQ(Worlds().GetLandIndex(Data("Datas/Lands/A2")), 0);  // world A is not presented
    Worlds().SetSelectedWorldID("world_C");
    EXPECT_EQ(Worlds().GetLandIndex(Data("Datas/Lands/C2")), 1);
    // With C selected the lands run C1, C2, B1, D1, which puts D1 at index 3.
    EXPECT_EQ(Worlds().GetLandIndex(Data("Datas/Lands/D1")), 3);
    Worlds().SetSelectedWorldID("world_A");
    EXPECT_EQ(Worlds().GetLandIndex(Data("Datas/Lands/A2")), 1);
}

TEST_F(ListWorldDataCTest, FindWorldTakesTheEarliestStoredWorldAndFallsBackToTheFirst) {
    // The selection is set to show that FindWorld ignores it: A1 is still found in world A, and an
    // unknown ID gives the first stored world, not the selected one.
    Worlds().SetSelectedWorldID("world_C");
    EXPECT_EQ(Worlds().FindWorld("land_C1")->name(), "C");
    EXPECT_EQ(Worlds().FindWorld(Data("Datas/Lands/A1"))->name(), "A");
    EXPECT_EQ(Worlds().FindWorld("land_nowhere")->name(), "A");

    LandDataC shared;
    shared.ID = "shared";
    WorldDatasC first, second;
    first.SetAssetName("First");
    second.SetAssetName("Second");
    first.Datas = {&shared};
    second.Datas = {&shared};
    ListWorldDataC list;
    // Both worlds hold the same land, and the one stored earlier in the list wins, whatever its
    // name.
    list.Datas = {&second, &first};
    EXPECT_EQ(list.FindWorld("shared"), &second);
    EXPECT_TRUE(first.Has(shared));
    EXPECT_FALSE(first.Has("land_A1"));
}

TEST_F(ListWorldDataCTest, ResetLocksEveryLandAndClearsTheSelection) {
    LandDataC& a1 = Data("Datas/Lands/A1");
    LandDataC& c2 = Data("Datas/Lands/C2");
    EXPECT_TRUE(a1.IsUnlocked());  // unlocked by default
    c2.Unlock();
    c2.SetIsOwned(true);
    Worlds().SetSelectedWorldID("world_C");

    // The reset also locks A1, which is unlocked by default, so the saved lock has to override
    // that default. Ownership is left alone: C2 ends up locked but still owned.
    Worlds().ResetDatas();
    EXPECT_FALSE(Worlds().IsSelectedWorld());
    for (LandDataC* land : std::vector<LandDataC*>{&a1, &c2, &Data("Datas/Lands/D1")}) EXPECT_FALSE(land->IsUnlocked());
    EXPECT_TRUE(c2.IsOwned());
}

TEST_F(ListWorldDataCTest, GetDataFindsByExactID) {
    WorldDatasC& c = Data<WorldDatasC>("Datas/Worlds/C");
    EXPECT_EQ(c.GetData("land_C2"), &Data("Datas/Lands/C2"));
    EXPECT_EQ(c.GetData("LAND_C2"), nullptr);
    EXPECT_TRUE(c.Has("land_C1"));
    EXPECT_TRUE(Data("Datas/Lands/C1").HasSameID("land_C1"));
}

} // namespace
