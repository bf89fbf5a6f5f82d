#include "game/flow/GameSceneFixture.h"

namespace {

class GameScenePlayerTest : public testsupport::GameSceneFixture {};

} // namespace

// The game moves its player with the tuning that ships, the one the player tests load.
TEST_F(GameScenePlayerTest, ThePlayerMovesWithTheShippedTuning) {
    StartGame();
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->moveConfigs, engine::Resources::Load<PlayerMoveConfigsC>(PlayerMoveConfigsPath));
    EXPECT_NE(Player()->moveConfigs, nullptr);
}
