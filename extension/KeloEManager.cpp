/*
 * Stops and restarts game time through a shared request count, and shows a pooled click tutorial
 * that holds one such request until its callback runs.
 */
#include "extension/KeloEManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "extension/PoolObjects.h"
#include "extension/gui/ClickTutorial.h"

namespace KeloExtension {

void KeloEManager::Pause() {
    engine::Time::SetTimeScale(0);
    ++numPaused;
}

void KeloEManager::UnPause() {
    --numPaused;
    // Two `Pause` calls and one `UnPause` leave the count at 1, so time stays stopped until the
    // second `UnPause`.
    if (numPaused <= 0) engine::Time::SetTimeScale(1);
}

ClickTutorial* KeloEManager::GetTutorialPrefab() {
    if (!tutorialPrefab) tutorialPrefab = engine::Resources::Load<ClickTutorial>(ClickTutorial::PrefabPath);
    return tutorialPrefab.Get();
}

void KeloEManager::ShowClickTutorial(engine::Canvas& canvas, engine::Button& button) {
    if (isShowingClickTutorial) return;
    ClickTutorial* prefab = GetTutorialPrefab();
    if (!prefab) return;
    isShowingClickTutorial = true;
    Pause();
    ClickTutorial* tutorial = PoolObjects::Ins()->Spawn(prefab, &canvas.transform());
    // A failed spawn never reaches `Show`, so the flag and the pause request are undone here.
    if (!tutorial) {
        isShowingClickTutorial = false;
        UnPause();
        return;
    }
    engine::Ref<KeloEManager> self(this);
    tutorial->Show(button, [self] {
        if (!self) return;
        self->UnPause();
        self->isShowingClickTutorial = false;
    });
}

} // namespace KeloExtension
