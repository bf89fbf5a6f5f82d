/*
 * Checks when changed preferences reach the disk through PlayerPrefs. Typically a test installs an
 * SQLite store on its own folder, changes a value, triggers something that should commit, and
 * opens a second store on the same folder to see what was saved. Reads through PlayerPrefs see a
 * change at once, while the file holds it only after a commit.
 */
#include "engine/services/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using engine::PlayerPrefs;
using engine::SqlitePreferenceStore;

namespace {

class PlayerPrefsTest : public testsupport::EngineFixture {
protected:
    // What a later run of the game would read from the file.
    int32_t CoinOnDisk() { return SqlitePreferenceStore::Open(dir.Path())->GetInt("coin", -1); }

    testsupport::TempDir dir;
};

} // namespace

TEST_F(PlayerPrefsTest, AFreshEngineHasAnEmptyStoreInMemory) {
    EXPECT_EQ(PlayerPrefs::Store().Location(), "memory");
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
    EXPECT_EQ(PlayerPrefs::GetInt("coin", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("fov_seting", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("standing_land_id", "L1"), "L1");
    PlayerPrefs::SetInt("coin", 3);
    PlayerPrefs::SetFloat("fov_seting", 0.25f);
    PlayerPrefs::SetString("standing_land_id", "L7");
    EXPECT_EQ(PlayerPrefs::GetInt("coin", 0), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("fov_seting", 0.5f), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("standing_land_id", "L1"), "L7");
    PlayerPrefs::DeleteKey("coin");
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("standing_land_id"));
}

TEST_F(PlayerPrefsTest, AFrameThatChangedSomethingCommitsAtItsEnd) {
    PlayerPrefs::Install(SqlitePreferenceStore::Open(dir.Path()));
    PlayerPrefs::SetInt("coin", 5);
    EXPECT_TRUE(PlayerPrefs::HasPendingChanges());
    // -1 is the default CoinOnDisk passes, so it means the file has no coin yet.
    EXPECT_EQ(CoinOnDisk(), -1);
    Step();
    EXPECT_FALSE(PlayerPrefs::HasPendingChanges());
    EXPECT_EQ(CoinOnDisk(), 5);
}

// No frame is stepped here, so each commit must come from the event itself. A new value each time
// keeps an earlier save from passing for a later one.
TEST_F(PlayerPrefsTest, PauseFocusLossAndQuitCommitAtOnce) {
    PlayerPrefs::Install(SqlitePreferenceStore::Open(dir.Path()));
    auto& app = engine::Application::Instance();

    PlayerPrefs::SetInt("coin", 1);
    app.Pause(true);
    EXPECT_EQ(CoinOnDisk(), 1);
    app.Pause(false);

    PlayerPrefs::SetInt("coin", 2);
    app.Focus(false);
    EXPECT_EQ(CoinOnDisk(), 2);
    app.Focus(true);

    PlayerPrefs::SetInt("coin", 3);
    app.Quit();
    EXPECT_EQ(CoinOnDisk(), 3);
}

// The reset has to commit to the installed store before replacing it; in the other order the 8
// would be lost.
TEST_F(PlayerPrefsTest, TheEngineResetCommitsAndGoesBackToAnEmptyMemoryStore) {
    PlayerPrefs::Install(SqlitePreferenceStore::Open(dir.Path()));
    PlayerPrefs::SetInt("coin", 8);
    engine::ResetEngine();
    EXPECT_EQ(PlayerPrefs::Store().Location(), "memory");
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
    EXPECT_EQ(CoinOnDisk(), 8);
}

TEST_F(PlayerPrefsTest, SaveCommitsBeforeTheFrameEnds) {
    PlayerPrefs::Install(SqlitePreferenceStore::Open(dir.Path()));
    PlayerPrefs::SetInt("coin", 11);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(CoinOnDisk(), 11);
}

// A change counts only if the stored value or its kind differs, so rewriting 4 or deleting a
// missing key leaves nothing pending. Writing 4.0f replaces the int, and GetInt then returns its
// default.
TEST(PreferenceStoreTest, WritingTheSameValueAgainLeavesNothingToCommit) {
    engine::MemoryPreferenceStore store;
    store.SetInt("coin", 4);
    EXPECT_TRUE(store.Commit());
    store.SetInt("coin", 4);
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasPendingChanges());
    store.SetFloat("coin", 4.0f);
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("coin", -1), -1);
    EXPECT_EQ(store.GetFloat("coin", -1), 4.0f);
}
