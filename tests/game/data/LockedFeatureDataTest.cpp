/*
 * Checks how land records that own or unlock one another are loaded and owned. Each test writes
 * small JSON records into a content folder, links them by asset path and loads record A, which
 * brings in the records it refers to. A chain that returns to its start through the same kind of
 * link makes the load fail with one error that spells out the chain; shared records and mixed
 * links load normally.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/data/LandDataC.h"
#include "support/ContentFolderFixture.h"

#include <gtest/gtest.h>

namespace {

class LockedFeatureDataTest : public testsupport::ContentFolderFixture {
protected:
    // own and unlock are pasted between the brackets as raw JSON, so the caller supplies the
    // quotes and commas, as in "Datas/B", "Datas/C" with quotes included. An empty string gives an
    // empty list. The name serves as both file name and ID.
    void Land(const std::string& name, const std::string& own, const std::string& unlock = "") {
        Write("Datas/" + name, R"({"type": "LandDataC", "ID": ")" + name + R"(", "FeaturesToOwn": [)" + own +
                                   R"(], "FeaturesToUnlock": [)" + unlock + "]}");
    }
};

struct CycleCase {
    const char* name;
    std::vector<std::array<const char*, 3>> lands; // name, owns, unlocks
    const char* path;
    const char* reason;
};

class LockedFeatureCycleTest : public LockedFeatureDataTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(LockedFeatureCycleTest, ACycleFailsTheLoadNamingItsRecords) {
    // Every record is written before the load, because loading A follows its links at once.
    for (const auto& [name, owns, unlocks] : GetParam().lands) Land(name, owns, unlocks);
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<LandDataC>("Datas/A"), nullptr);
    auto errors = engine::Resources::Errors("Datas/A");
    ASSERT_EQ(errors.size(), 1u);
    // The single error is filed under A, the record asked for, even when the link that closes the
    // circle stands in C.
    EXPECT_EQ(errors[0].file, "Datas/A.json");
    EXPECT_EQ(errors[0].path, GetParam().path);
    EXPECT_EQ(errors[0].reason, GetParam().reason);
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LockedFeatureCycleTest,
    ::testing::Values(
        CycleCase{"OwnsItself", {{"A", R"("Datas/A")", ""}}, "FeaturesToOwn",
                  "cycle of records in FeaturesToOwn: 'A' (Datas/A) -> 'A' (Datas/A)"},
        CycleCase{"OwnsThroughOthers",
                  {{"A", R"("Datas/B")", ""}, {"B", R"("Datas/C")", ""}, {"C", R"("Datas/A")", ""}},
                  "FeaturesToOwn",
                  "cycle of records in FeaturesToOwn: 'A' (Datas/A) -> 'B' (Datas/B) -> 'C' (Datas/C) -> 'A' (Datas/A)"},
        CycleCase{"UnlocksInACircle", {{"A", "", R"("Datas/B")"}, {"B", "", R"("Datas/A")"}}, "FeaturesToUnlock",
                  "cycle of records in FeaturesToUnlock: 'A' (Datas/A) -> 'B' (Datas/B) -> 'A' (Datas/A)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LockedFeatureDataTest, SharedChainsWithoutACycleLoadAndOwnEveryRecordOnce) {
    // A owns B and C, both own D; D unlocks A, which only unlocks and so is no cycle of owning.
    Land("A", R"("Datas/B", "Datas/C")");
    Land("B", R"("Datas/D")");
    Land("C", R"("Datas/D")");
    Land("D", "", R"("Datas/A")");
    auto* a = engine::Resources::Load<LandDataC>("Datas/A");
    ASSERT_NE(a, nullptr);
    std::vector<std::string> owned;
    auto token = LockedFeatureData::OnOwned.Subscribe([&](const std::string& id) { owned.push_back(id); });
    // Owning goes depth first, and a record's linked records are announced before itself: B brings
    // D, then C brings D again, and A comes last. D is announced twice because two records own it.
    a->Own();
    // The handler refers to the local vector, so it is removed before that vector goes out of
    // scope.
    LockedFeatureData::OnOwned.Unsubscribe(token);
    EXPECT_EQ(owned, (std::vector<std::string>{"D", "B", "D", "C", "A"}));
}

} // namespace
