/*
 * Sets the notice's visibility once, at start, from the store's answer.
 */
#include "game/flow/SavingNoticeC.h"

#include "engine/services/PlayerPrefs.h"

void SavingNoticeC::Start() {
    if (notice) notice->SetActive(!engine::PlayerPrefs::Store().KeepsProgress());
}
