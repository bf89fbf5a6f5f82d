#include "engine/services/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/FrameSystem.h"
#include "engine/services/MemoryPreferenceStore.h"

namespace engine {
namespace {

// Commits the store at the moments the game may be stopped without warning.
class PreferenceCommitter final : public FrameSystem {
public:
    // Last, so that what other systems write at the end of the frame is in the same commit.
    int Order() const override { return 1000; }
    const char* ProfileName() const override { return "Saved values"; }
    void EndOfFrame() override { CommitIfChanged(); }
    void OnApplicationPause(bool paused) override {
        if (paused) CommitIfChanged();
    }
    void OnApplicationFocus(bool focused) override {
        if (!focused) CommitIfChanged();
    }
    void OnQuit() override { CommitIfChanged(); }
    void Reset() override { PlayerPrefs::Install(std::make_unique<MemoryPreferenceStore>()); }

    std::unique_ptr<PreferenceStore> store;

private:
    void CommitIfChanged() {
        if (store && store->HasPendingChanges()) store->Commit();
    }
};

PreferenceCommitter& Committer() {
    // The application must outlive the committer, which leaves it when destroyed at exit.
    Application::Instance();
    static PreferenceCommitter committer;
    return committer;
}

} // namespace

PreferenceStore* PlayerPrefs::current = nullptr;

PreferenceStore& PlayerPrefs::Store() {
    if (current == nullptr) InstallDefault();
    return *current;
}

void PlayerPrefs::InstallDefault() { Install(std::make_unique<MemoryPreferenceStore>()); }

void PlayerPrefs::Install(std::unique_ptr<PreferenceStore> store) {
    PreferenceCommitter& committer = Committer();
    Application::Instance().AddSystem(committer);
    if (committer.store) committer.store->Commit();
    committer.store = std::move(store);
    current = committer.store.get();
}

} // namespace engine
