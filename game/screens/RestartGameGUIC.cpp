/*
 * Wires the confirm button to a handler that ends the pop-up and asks the gameplay manager for a
 * restart.
 */
#include "game/screens/RestartGameGUIC.h"

#include "game/flow/GameplayManagerC.h"

void RestartGameGUIC::SetUp() {
    BasePauseGUI::SetUp();
    engine::Ref<RestartGameGUIC> self(this);
    if (restartGameButton)
        restartGameButton->onClick.Subscribe([self] {
            if (self) self->OnClickRestart();
        });
}

void RestartGameGUIC::OnClickRestart() {
    // Closing comes first, so this screen no longer holds the pause when the restart runs.
    Close();
    if (GameplayManagerC* gameplay = GameplayManagerC::Ins()) gameplay->RestartGame();
}
