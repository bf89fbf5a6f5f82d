#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/data/DataManagerC.h"
#include "game/flow/DevelopmentKeys.h"
#include "game/flow/GameSceneFixture.h"

using namespace engine;

namespace {

class DevelopmentKeysTest : public testsupport::GameSceneFixture {
protected:
    static void Press(std::initializer_list<Key> held, Key pressed) {
        for (Key k : held) Input::InjectKey(k, true);
        Input::InjectKey(pressed, true);
        Step();
        Input::InjectKey(pressed, false);
        for (Key k : held) Input::InjectKey(k, false);
        Step();
    }
};

} // namespace

// A player walking with WASD who also touches R, G, F or C changes nothing: the development
// chords answer only with --cheats, in a debug build, or in the ad settings' cheat mode.
TEST_F(DevelopmentKeysTest, TheChordsAnswerOnlyForDevelopment) {
    struct Case {
        const char* story;
        bool cheatsFlag;
        bool adCheatMode;
        bool answered;
    };
    const Case cases[] = {
        {"a player of the release game", false, false, false},
        {"started with --cheats", true, false, true},
        {"the ad settings' cheat mode", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        ResetEngine();
        SetUp();
        if (auto* scene = Resources::Load<GameObject>(GameScene::Path))
            scene->GetComponentInChildren<API::Ads::AdManager>(true)->IsCheating = c.adCheatMode;
        DevelopmentKeys::SetAllowed(c.cheatsFlag);
        StartGame();
        ASSERT_TRUE(RunUntilInitialised());
#ifdef NDEBUG
        const bool answered = c.answered;
#else
        const bool answered = true; // a debug build is for development
#endif
        DataManagerC::Ins()->SetCoin(50);
        Input::InjectKey(Key::W, true);
        Press({}, Key::R);
        EXPECT_EQ(DataManagerC::Ins()->Coin(), answered ? 0 : 50) << "R empties the wallet";
        Press({}, Key::G);
        EXPECT_EQ(DataManagerC::Ins()->Coin(), answered ? 10 : 50) << "G adds ten coins";
        Press({Key::F}, Key::Alpha1);
        EXPECT_FLOAT_EQ(Time::TimeScale(), answered ? 0.1f : 1.0f) << "F+1 slows time";
        Input::InjectKey(Key::W, false);
        Time::SetTimeScale(1);
    }
}
