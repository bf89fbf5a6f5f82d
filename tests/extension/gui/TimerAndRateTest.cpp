/*
 * Steps a countdown label and a rating screen through frames of fixed length and checks what they
 * show at chosen moments. The countdown sits on a plain object, while the rating screen is
 * registered as a template and opened through the controller. Opened store pages are caught by
 * replacing the global URL hook.
 */
#include "ScreenTestScene.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "extension/GameExtensions.h"
#include "extension/gui/RateGUI.h"
#include "extension/gui/Timer.h"

using namespace engine;
using namespace KeloExtension::GUI;
using testsupport::ScreenFixture;

namespace {

TEST_F(ScreenFixture, ACountdownShowsEachSecondAndCanBeHeld) {
    auto* object = RectTransform::CreateObject("Timer");
    Text* text = object->gameObject().AddComponent<Text>();
    Timer* timer = object->gameObject().AddComponent<Timer>();
    timer->SetType(TimerType::minute);
    int finished = 0;
    timer->CountDown(3, [&] { ++finished; });
    EXPECT_EQ(text->text(), "00:03");
    object->gameObject().SetActive(false); // runs on while hidden
    Time::SetTimeScale(0);                  // and on real time
    // Eleven frames of 0.1 s make about 1.1 s, clearly past the first second, so the check does
    // not depend on how sums of 0.1 round.
    Run(11, 0.1f);
    EXPECT_EQ(text->text(), "00:02");
    timer->StopCountDown(false);
    // These 3 s would be enough to finish the countdown if it were not held.
    Run(30, 0.1f);
    EXPECT_EQ(text->text(), "00:02");
    timer->ContinueCountDown();
    // A single 0.1 s frame after resuming already takes the next second off, from 00:02 to 00:01.
    Step(0.1f);
    EXPECT_EQ(text->text(), "00:01");
    Run(11, 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(text->text(), "00:01"); // 0 is never shown
    // 3725 is 1 x 3600 + 2 x 60 + 5.
    EXPECT_EQ(Timer::GetCountDownFormat(3725, TimerType::hour), "01:02:05");
    EXPECT_EQ(Timer::GetCountDownFormat(42, TimerType::second), "42");
}

TEST_F(ScreenFixture, RatingOpensTheStoreOnlyForAGoodRatingThenCloses) {
    RateGUI* prefab = MakeTemplate<RateGUI>();
    for (int i = 0; i < 5; ++i) {
        auto* rect = RectTransform::CreateObject("Star", &RectOf(prefab->gameObject()));
        rect->gameObject().AddComponent<Image>();
        rect->gameObject().AddComponent<Button>();
        auto* star = rect->gameObject().AddComponent<RateStar>();
        star->starImage = rect->gameObject().GetComponent<Image>();
        prefab->stars.push_back(star);
    }
    prefab->activeSprite = std::make_shared<Sprite>(Sprite{"lit", nullptr, {0, 0, 1, 1}, {40, 40}});
    prefab->deactiveSprite = std::make_shared<Sprite>(Sprite{"dim", nullptr, {0, 0, 1, 1}, {30, 30}});
    std::vector<std::string> opened;
    KeloExtension::GameExtensions::openUrl = [&](const std::string& url) { opened.push_back(url); };

    // 3 and 4 lie on either side of the default limit for opening the store.
    for (int stars : {3, 4}) {
        opened.clear();
        RateGUI* rate = GUIController::Ins()->Open<RateGUI>();
        Step();
        rate->stars[stars - 1]->getButton->Press();
        rate->stars[4]->getButton->Press(); // a second tap changes nothing
        // Indexes start at 0: for a rating of 3, stars[2] is the last one lit and stars[3] the
        // first one dim.
        EXPECT_EQ(rate->stars[stars - 1]->starImage->sprite->name, "lit");
        EXPECT_EQ(rate->stars[stars]->starImage->sprite->name, "dim");
        // The screen is still open 0.4 s after the tap and closed by 0.6 s, so the closing delay
        // ends in between.
        Run(4, 0.1f);
        EXPECT_TRUE(rate->gameObject().ActiveSelf());
        Run(2, 0.1f);
        EXPECT_FALSE(rate->gameObject().ActiveSelf());
        EXPECT_EQ(opened.size(), stars >= 4 ? 1u : 0u) << stars;
    }
    // The list is cleared in each round, so what is left comes from the rating of 4.
    ASSERT_FALSE(opened.empty());
    EXPECT_NE(opened[0].find("/store/apps/details"), std::string::npos);
    // The hook holds a reference to the local list, so it must be removed before the test returns.
    KeloExtension::GameExtensions::openUrl = nullptr;
}

} // namespace
