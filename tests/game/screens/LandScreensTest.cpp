// The screens about the course as the game ships them: the world map with its teleports, the
// offer to go back up after a fall, the new-land reward, the world-loading screen, the download
// prompt, the end of the course and the restart confirmation.
#include "game/screens/ScreenFixture.h"
#include "support/ScreenShots.h"

#include "api/ads/AdManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterModelC.h"
#include "game/screens/CompleteGameGUIC.h"
#include "game/screens/DownloadGUIC.h"
#include "game/screens/GoBackGUIC.h"
#include "game/screens/LoadWorldGUIC.h"
#include "game/screens/MapGUIC.h"
#include "game/screens/MapItemC.h"
#include "game/screens/NewLandGUIC.h"
#include "game/screens/PlayGUIC.h"
#include "game/screens/RestartGameGUIC.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace engine;

namespace {

// Opens the screens that tell the player about the course or move him along it, taps their buttons
// and checks where he ends up and what it cost. Travel takes many frames, so a test waits with
// RunUntilStandingOn before it looks at the result. Analytics events and advert requests gather in
// `events` and `adverts`, and several tests clear them just before a tap so that older entries
// cannot match. LandScreensPictureTest then shows the screens one after another at several sizes
// and checks what was drawn.
class LandScreensTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(Begin());
    }
    std::vector<LandDataC*> AllLands() const { return Data().Worlds()->GetAllLands(); }
    PlayGUIC& Play() { return *Opened<PlayGUIC>("PlayGUIC"); }
    // Goes through the real button and gives null when the map did not open, so callers assert on
    // the result.
    MapGUIC* OpenMapFromThePlayScreen() {
        Tap(Play(), "MapButton");
        return IsOpen("MapGUIC") ? Opened<MapGUIC>("MapGUIC") : nullptr;
    }
    // Rows follow the order of GetAllLands, so an index into the lands is also an index into the
    // rows. An index past the end gives null.
    static MapItemC* Row(MapGUIC& map, size_t index) {
        const auto& rows = map.mapItems->UsingItems();
        return index < rows.size() ? rows[index].Get() : nullptr;
    }
    bool RunUntilStandingOn(const std::string& id) {
        // Waits up to 1800 frames. The standing land alone is not enough: the player must also be
        // within 0.5 of the land's start, so being on the land elsewhere does not count. The null
        // check has to come before the ID is read.
        for (int i = 0; i < 1800; ++i) {
            if (Lands()->IsInitilized() && Lands()->StandingLand() && Lands()->StandingLand()->ID == id &&
                DistanceToStart(*Lands()->GetLand(id)) < 0.5f)
                return true;
            Step();
        }
        return false;
    }
};

TEST_F(LandScreensTest, TheMapButtonOpensTheMapScrolledToTheStandingLandWithItsPointer) {
    const std::vector<LandDataC*> lands = AllLands();
    ASSERT_GE(lands.size(), 3u);
    Lands()->Go(lands[1]->ID); // the map opens on the second land
    ASSERT_TRUE(RunUntilStandingOn(lands[1]->ID));
    // The journey may have recorded events of its own, and the check below expects exactly one.
    events.clear();

    MapGUIC* map = OpenMapFromThePlayScreen();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the map pauses the game";
    EXPECT_EQ(events, std::vector<std::string>{"show_map"});
    ASSERT_EQ(map->mapItems->UsingItems().size(), lands.size());
    // The list is moved by one row distance per land, so the second land, index 1, gives one
    // distance.
    EXPECT_FLOAT_EQ(map->content->anchoredPosition.y, -map->itemDistance * 1);
    for (size_t i = 0; i < lands.size(); ++i) {
        MapItemC* row = Row(*map, i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->HoldingData(), lands[i]);
        EXPECT_EQ(row->currentPointer->ActiveSelf(), i == 1) << i;
        EXPECT_FALSE(row->teleportButton->gameObject().ActiveSelf() && i == 1) << "no teleport to where the player is";
    }
    Tap(*map, "Header/Close");
    EXPECT_FALSE(IsOpen("MapGUIC"));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(LandScreensTest, LockedRowsHideTheirLandUntilUnlockedOrInCheatMode) {
    const std::vector<LandDataC*> lands = AllLands();
    LandDataC* locked = nullptr;
    size_t at = 0;
    // Stops at the first locked land and keeps its index in `at`, which picks the matching row
    // below.
    for (size_t i = 0; i < lands.size() && !locked; ++i)
        if (!lands[i]->IsUnlocked()) locked = lands[at = i];
    ASSERT_NE(locked, nullptr) << "a fresh game has locked lands";
    auto* ads = API::Ads::AdManager::Ins();
    ASSERT_NE(ads, nullptr);
    const struct {
        bool cheating;
        bool open;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        ads->IsCheating = c.cheating;
        MapGUIC* map = OpenMapFromThePlayScreen();
        ASSERT_NE(map, nullptr);
        MapItemC& row = *Row(*map, at);
        // In cheat mode the row looks open although the land itself has not been unlocked.
        EXPECT_EQ(row.nameText->text(), c.open ? locked->Name : "???");
        EXPECT_EQ(row.lockedGroup->ActiveSelf(), !c.open);
        EXPECT_EQ(row.teleportButton->gameObject().ActiveSelf(), c.open);
        const Color tint = row.avatarImage->color;
        // An open land's picture keeps its own colours through a white tint; a locked one takes
        // the row's lock colour.
        EXPECT_EQ(tint.r, c.open ? 1.0f : row.lockColor.r);
        EXPECT_EQ(tint.b, c.open ? 1.0f : row.lockColor.b);
        // The map has to be gone before the next case, which starts by tapping a button of the
        // play screen.
        Screens().Close<MapGUIC>();
        Step();
    }
    // The flag sits on the ad manager, not on the map, so closing the screen does not clear it.
    ads->IsCheating = false;
}

TEST_F(LandScreensTest, RowsZigZagAndTeleportsCostACoinOrAnAdvertUnlessFree) {
    const std::vector<LandDataC*> lands = AllLands();
    for (LandDataC* land : lands) land->Unlock();
    MapGUIC* map = OpenMapFromThePlayScreen();
    ASSERT_NE(map, nullptr);
    for (size_t i = 0; i < 2; ++i) {
        MapItemC& row = *Row(*map, i);
        // Even rows lean one way and odd rows the other: row 0 expects +x and row 1 expects -x.
        // The background moves to the same side as the button, while big lands use a button offset
        // of their own.
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const float x = lands[i]->IsBigLand ? row.teleportPositionBigX : row.teleportPositionX;
        EXPECT_FLOAT_EQ(RectOf(row.teleportButton->gameObject()).anchoredPosition.x, side * x) << i;
        EXPECT_FLOAT_EQ(RectOf(row.bgImage->gameObject()).anchoredPosition.x, side * row.bgPositionX) << i;
    }
    // One coin is the whole price, so exactly 1 is enough to buy and only 0 leads to the advert.
    const struct {
        int coins;
        bool buy, ads;
    } cases[] = {{0, false, true}, {1, true, false}, {25, true, false}};
    for (const auto& c : cases) {
        // The map stays open while the balance changes, so the rows have to follow the coins
        // without being built again.
        Data().SetCoin(c.coins);
        for (size_t i = 1; i < lands.size(); ++i) {
            RewardButtonC& teleport = *Row(*map, i)->teleportButton;
            EXPECT_EQ(teleport.ID(), "teleport_" + lands[i]->ID);
            // A free land shows neither the coin nor the advert offer, whatever the balance.
            const bool free = lands[i]->FreeTeleport;
            EXPECT_EQ(teleport.price, free ? 0 : 1);
            EXPECT_EQ(teleport.freeGroup->ActiveSelf(), free) << lands[i]->ID;
            EXPECT_EQ(teleport.buyGroup->ActiveSelf(), !free && c.buy) << lands[i]->ID << " " << c.coins;
            EXPECT_EQ(teleport.adsGroup->ActiveSelf(), !free && c.ads) << lands[i]->ID << " " << c.coins;
        }
    }
}

TEST_F(LandScreensTest, ATeleportPaysACoinOrWatchesAnAdvertThenGoesThere) {
    const std::vector<LandDataC*> lands = AllLands();
    for (LandDataC* land : lands) land->Unlock();
    // Three coins pay the price of one and leave 2, with no advert expected. With none, the
    // rewarded advert for that land pays and the balance stays at 0.
    const struct {
        int coins, coinsAfter;
        const char* advert; // the rewarded advert asked for, if any
    } cases[] = {{3, 2, nullptr}, {0, 0, "rewarded:teleport_"}};
    // The second case starts where the first one landed, so the target changes to the first land;
    // the map offers no teleport to the land the player stands on.
    size_t target = 1;
    for (const auto& c : cases) {
        Data().SetCoin(c.coins);
        MapGUIC* map = OpenMapFromThePlayScreen();
        ASSERT_NE(map, nullptr);
        events.clear();
        adverts.clear();
        Tap(Row(*map, target)->teleportButton->gameObject());
        Run(3); // an advert's completion comes a frame after the network's
        Settle(); // and the map's hide animation
        EXPECT_FALSE(IsOpen("MapGUIC"));
        EXPECT_EQ(Data().Coin(), c.coinsAfter);
        ASSERT_TRUE(RunUntilStandingOn(lands[target]->ID)) << lands[target]->ID;
        // Searched for and not compared as a whole list, since arriving may record further events.
        EXPECT_NE(std::find(events.begin(), events.end(), "teleport:" + lands[target]->ID), events.end());
        if (c.advert) {
            EXPECT_NE(std::find(adverts.begin(), adverts.end(), c.advert + lands[target]->ID), adverts.end());
        }
        target = 0;
    }
}

TEST_F(LandScreensTest, GoingBackPaysTwoCoinsOrPlaysTheGoBackAdvert) {
    const std::vector<LandDataC*> lands = AllLands();
    // Going back costs two coins: 5 leaves 3, and exactly 2 leaves 0. One coin is too few, so the
    // advert pays and the coin is kept.
    const struct {
        int coins, coinsAfter;
        bool advert;
    } cases[] = {{5, 3, false}, {2, 0, false}, {1, 1, true}};
    for (const auto& c : cases) {
        Data().SetCoin(c.coins);
        GoBackGUIC* screen = Screens().Open<GoBackGUIC>();
        ASSERT_NE(screen, nullptr);
        screen->SetLand(lands[1]);
        Step();
        EXPECT_EQ(TextOf(*screen, "Panel/LandName"), lands[1]->Name);
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        EXPECT_EQ(Shows(*screen, "Panel/Back/Offer/Ads"), c.advert);
        events.clear();
        adverts.clear();
        Tap(*screen, "Panel/Back");
        Run(3);
        Settle(); // the hide animation
        EXPECT_FALSE(IsOpen("GoBackGUIC"));
        EXPECT_EQ(Data().Coin(), c.coinsAfter);
        EXPECT_EQ(std::find(adverts.begin(), adverts.end(), "rewarded:go_back") != adverts.end(), c.advert);
        // This interstitial is asked for in all three cases, also when the player takes the offer.
        EXPECT_NE(std::find(adverts.begin(), adverts.end(), "interstitial:no_go_back"), adverts.end());
        EXPECT_NE(std::find(events.begin(), events.end(), "go_back:" + lands[1]->ID), events.end());
        ASSERT_TRUE(RunUntilStandingOn(lands[1]->ID));
        // Back to the first land, or the next case's wait for the second land would be met before
        // anything had moved.
        Lands()->Go(lands[0]->ID);
        ASSERT_TRUE(RunUntilStandingOn(lands[0]->ID));
    }
}

TEST_F(LandScreensTest, DecliningTheWayBackStaysAndAsksForTheInterstitial) {
    const std::vector<LandDataC*> lands = AllLands();
    // Copied before the screen opens, to compare with the land after declining.
    const std::string standing = Lands()->StandingLand()->ID;
    GoBackGUIC* screen = Screens().Open<GoBackGUIC>();
    ASSERT_NE(screen, nullptr);
    screen->SetLand(lands[1]);
    Step();
    Tap(*screen, "Panel/NoThanks");
    Run(3);
    Settle(); // the hide animation
    EXPECT_FALSE(IsOpen("GoBackGUIC"));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // The exact list also rules out a rewarded advert.
    EXPECT_EQ(adverts, std::vector<std::string>{"interstitial:no_go_back"});
    EXPECT_EQ(Lands()->StandingLand()->ID, standing);
}

TEST_F(LandScreensTest, TheNewLandScreenShowsTheLandAndThePlayTime) {
    LandDataC* land = AllLands()[1];
    // 75.6 seconds is one minute and 15.6 seconds. The screen drops the fraction and shows 01:15;
    // rounding would give 01:16.
    GameplayManagerC::Ins()->SetPlayTime(75.6f);
    NewLandGUIC* screen = Screens().Open<NewLandGUIC>();
    ASSERT_NE(screen, nullptr);
    screen->SetLand(land);
    Step();
    EXPECT_EQ(TextOf(*screen, "Panel/LandName"), land->Name);
    EXPECT_EQ(TextOf(*screen, "Panel/Time"), "Total time: 01:15");
    // Showing the reward does not unlock the land yet; that happens only by the time the player
    // has continued.
    EXPECT_FALSE(land->IsUnlocked());
    Tap(*screen, "Panel/Continue");
    Run(3);
    Settle(); // the hide animation
    EXPECT_FALSE(IsOpen("NewLandGUIC"));
    EXPECT_TRUE(land->IsUnlocked());
}

TEST_F(LandScreensTest, TheWorldLoadingScreenShowsTheFallingClimberAndThePercentage) {
    LoadWorldGUIC* screen = Screens().Open<LoadWorldGUIC>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(*screen, "Percent"), "Loading: 0%");
    ASSERT_TRUE(screen->currentModel);
    EXPECT_EQ(&screen->currentModel->transform().Parent()->gameObject(), screen->modelParent.Get());
    ASSERT_NE(screen->currentModel->Animator(), nullptr);
    // The model is posed as falling as soon as the screen opens, before any frame has run.
    EXPECT_EQ(screen->currentModel->Animator()->CurrentState(), AnimationState::HardFalling);
    // The percentage is rounded to two decimals and loses needless zeros: a third gives 33.33, two
    // thirds round up to 66.67, and a half is plain 50.
    const struct {
        float fraction;
        const char* shown;
    } cases[] = {{1.0f / 3, "Loading: 33.33%"}, {2.0f / 3, "Loading: 66.67%"}, {0.5f, "Loading: 50%"}, {1, "Loading: 100%"}};
    for (const auto& c : cases) {
        // Raised directly in place of a real load. No frame runs before the check, so the text
        // must change within the event itself.
        LandManagerC::OnUpdateLoadingProgress.Invoke(c.fraction);
        EXPECT_EQ(TextOf(*screen, "Percent"), c.shown);
    }
    CharacterModelC* first = screen->currentModel.Get();
    Screens().Close<LoadWorldGUIC>();
    Screens().Open<LoadWorldGUIC>();
    EXPECT_EQ(screen->currentModel.Get(), first) << "the model went back to the pool and came out again";
    // The last case left 100% on the screen, so opening it again must reset the text.
    EXPECT_EQ(TextOf(*screen, "Percent"), "Loading: 0%");
}

// Climbing on to a world further along is "NEXT WORLD"; a restart back to the hub, or a portal
// back down, names the world it loads instead.
TEST_F(LandScreensTest, TheWorldLoadingScreenSaysNextWorldOnlyOnTheWayUp) {
    const ListWorldDataC& worlds = *Data().Worlds();
    ASSERT_GE(worlds.Datas.size(), 3u);
    // Reads the title one frame into the load, while the loading screen is still up, then waits
    // for the load to end and returns what it read. It uses EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    auto load = [&](WorldDatasC* world) {
        bool done = false;
        Lands()->Load(world, true, [&] { done = true; });
        Step();
        auto* screen = Opened<LoadWorldGUIC>("LoadWorldGUIC");
        EXPECT_TRUE(screen && IsOpen("LoadWorldGUIC"));
        // If the screen is missing the text stays empty, so the caller's comparison fails without
        // touching a null pointer.
        const std::string shown = screen ? TextOf(*screen, "Title") + " / " + TextOf(*screen, "Subtitle") : "";
        for (int i = 0; i < 3600 && !done; ++i) Step();
        EXPECT_TRUE(done);
        Run(60);
        return shown;
    };
    auto named = [](const WorldDatasC* world) {
        std::string name = world->Name;
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char may hold.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name + " / " + world->Description;
    };
    const std::string up = "NEXT WORLD / The next lands are on their way up";
    // The loads form one journey from the hub to world 1, on to world 2 and back to world 1. The
    // same world 1 must therefore read differently depending on where the player comes from.
    EXPECT_EQ(load(worlds.Datas[1]), up) << "from the hub into the first climbing world";
    EXPECT_EQ(load(worlds.Datas[2]), up) << "on up";
    EXPECT_EQ(load(worlds.Datas[1]), named(worlds.Datas[1])) << "back down";

    bool restarted = false;
    GameplayManagerC::Ins()->RestartGame();
    Step();
    auto* screen = Opened<LoadWorldGUIC>("LoadWorldGUIC");
    // The loop below takes a closed loading screen as the end of the restart, because RestartGame
    // is given no callback here. The screen must be seen open first, or a restart that never began
    // would count as finished.
    ASSERT_TRUE(screen && IsOpen("LoadWorldGUIC"));
    EXPECT_EQ(TextOf(*screen, "Title") + " / " + TextOf(*screen, "Subtitle"), named(worlds.Datas[0])) << "a restart goes back to the hub";
    for (int i = 0; i < 3600 && !restarted; ++i) {
        Step();
        restarted = !IsOpen("LoadWorldGUIC");
    }
    EXPECT_TRUE(restarted);
}

TEST_F(LandScreensTest, TheDownloadPromptAsksThenFollowsTheProgress) {
    DownloadGUIC* screen = Screens().Open<DownloadGUIC>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shows(*screen, "Panel/Ask/Start")) << "one message before it is asked anything";
    EXPECT_FALSE(Shows(*screen, "Panel/Ask/Fail"));
    // Sizes are rounded up to whole megabytes of 1048576 bytes: a single byte already shows 1, an
    // exact megabyte stays 1 and one byte more shows 2.
    const struct {
        int64_t bytes;
        const char* shown;
    } sizes[] = {{1, "Download 1mb"}, {1048576, "Download 1mb"}, {1048577, "Download 2mb"}};
    for (const auto& c : sizes) {
        screen->SetSize(c.bytes);
        EXPECT_EQ(screen->sizeText->text(), c.shown);
    }
    std::vector<bool> answers;
    screen->Ask(true, [&](bool yes) { answers.push_back(yes); });
    EXPECT_TRUE(Shows(*screen, "Panel/Ask/Fail"));
    EXPECT_FALSE(Shows(*screen, "Panel/Ask/Start"));
    // Asking again replaces the first question. Both callbacks write to the same list, so the
    // single answer expected after the tap shows that only one of them was called.
    screen->Ask(false, [&](bool yes) { answers.push_back(yes); });
    EXPECT_TRUE(Shows(*screen, "Panel/Ask/Start"));
    EXPECT_FALSE(Shows(*screen, "Panel/Downloading"));
    Tap(*screen, "Panel/Ask/Download");
    EXPECT_EQ(answers, std::vector<bool>{true});

    screen->StartDownload();
    EXPECT_FALSE(Shows(*screen, "Panel/Ask"));
    EXPECT_TRUE(Shows(*screen, "Panel/Downloading"));
    screen->SetProgress(3 * 1048576, 8 * 1048576);
    EXPECT_EQ(screen->downloadingText->text(), "Dowloading: 3/8 Mb");
    Step(0.02f);
    // The target is 3/8, or 0.375. A frame of 0.02 seconds covers about three tenths of the way
    // there from zero, so the bar should stand near 0.1125.
    EXPECT_NEAR(screen->downloadProgress->FillAmount(), 0.375f * 0.3f, 0.01f) << "eases toward the progress";
    Run(60);
    EXPECT_NEAR(screen->downloadProgress->FillAmount(), 0.375f, 0.001f);

    // Starts as true so that the check below also fails if the callback is never called.
    bool hiddenWhenAnswered = true;
    screen->AskComplete = [&](bool yes) {
        answers.push_back(yes);
        hiddenWhenAnswered = !IsOpen("DownloadGUIC");
    };
    Tap(*screen, "Panel/Close");
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(hiddenWhenAnswered) << "the caller hears the answer before the prompt hides";
    EXPECT_FALSE(IsOpen("DownloadGUIC"));
}

TEST_F(LandScreensTest, TheEndOfTheCourseReplaysFromTheFirstLand) {
    const std::vector<LandDataC*> lands = AllLands();
    // Starting from the second land makes the return to the first a real journey.
    Lands()->Go(lands[1]->ID);
    ASSERT_TRUE(RunUntilStandingOn(lands[1]->ID));
    CompleteGameGUIC* screen = Screens().Open<CompleteGameGUIC>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Tap(*screen, "Panel/Replay");
    EXPECT_FALSE(IsOpen("CompleteGameGUIC"));
    ASSERT_TRUE(RunUntilStandingOn(Data().Worlds()->FirstLand()->ID));
}

TEST_F(LandScreensTest, RestartingLocksTheLandsAgainAndStartsFromTheFirst) {
    const std::vector<LandDataC*> lands = AllLands();
    // Unlocked first, so that cancelling has something to keep and restarting has something to
    // take away.
    lands[1]->Unlock();
    Lands()->Go(lands[1]->ID);
    ASSERT_TRUE(RunUntilStandingOn(lands[1]->ID));
    RestartGameGUIC* screen = Screens().Open<RestartGameGUIC>();
    ASSERT_NE(screen, nullptr);
    Tap(*screen, "Panel/Cancel");
    EXPECT_FALSE(IsOpen("RestartGameGUIC"));
    EXPECT_TRUE(lands[1]->IsUnlocked()) << "cancelled: nothing changes";

    Screens().Open<RestartGameGUIC>();
    Tap(*screen, "Panel/Restart");
    EXPECT_FALSE(IsOpen("RestartGameGUIC"));
    ASSERT_TRUE(RunUntilStandingOn(Data().Worlds()->FirstLand()->ID));
    // Compared with the land's default and not with false, since some content may start a land
    // unlocked.
    EXPECT_EQ(lands[1]->IsUnlocked(), lands[1]->DefaultUnlocked);
}

} // namespace

namespace {

// Every screen of the course drawn over the running game at the phone sizes, saved into the
// build folder and checked for the parts the player must see.
class LandScreensPictureTest : public testsupport::ScreenFixture, public ::testing::WithParamInterface<testsupport::PhoneSize> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Set before the game begins, so the screens are laid out for this size from the start.
        Screen::SetSize(GetParam().width, GetParam().height);
        ASSERT_NO_FATAL_FAILURE(Begin());
    }
    // Drawing every frame costs: the game runs undrawn until the pictures are taken.
    // Frames are drawn only for the pictures.
    void StartDrawing() {
        // Kept out of SetUp so that the journey to the second land is not drawn. An ASSERT here
        // leaves only this method, so the test wraps the call to stop as well.
        ASSERT_NO_FATAL_FAILURE(offscreen.Open(GetParam().width, GetParam().height));
        Application::Instance().RemoveSystem(*offscreen.renderer);
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        // There is no renderer if the test stopped before StartDrawing. Otherwise it goes back
        // among the systems before it is closed, undoing the removal there.
        if (offscreen.renderer) Application::Instance().AddSystem(*offscreen.renderer);
        offscreen.Close();
    }
    // A line of text covers a few hundredths of its rectangle.
    static constexpr float Ink = 0.008f;
    testsupport::OffscreenRenderer offscreen;
    testsupport::ScreenShots shots{offscreen};
};

TEST_P(LandScreensPictureTest, EveryCourseScreenShowsItsTextsAndButtons) {
    const std::vector<LandDataC*> lands = Data().Worlds()->GetAllLands();
    ASSERT_GE(lands.size(), 3u);
    lands[1]->Unlock();
    lands[2]->Unlock(); // open, so it offers a teleport
    // More than the two coins it costs to go back, so that screen shows its coin offer, which is
    // checked below.
    Data().SetCoin(12);
    Lands()->Go(lands[1]->ID); // the map marks where the player is
    for (int i = 0; i < 600 && Lands()->StandingLand() != lands[1]; ++i) Step();
    Run(30);
    ASSERT_NO_FATAL_FAILURE(StartDrawing());

    Tap(*Opened<PlayGUIC>("PlayGUIC"), "MapButton");
    auto* map = Opened<MapGUIC>("MapGUIC");
    ASSERT_TRUE(map && IsOpen("MapGUIC"));
    Step();
    Settle(); // the show animation has ended
    ASSERT_NO_FATAL_FAILURE(shots.Save("MapGUIC"));
    shots.ExpectVisible(*map, {"Header/Close"});
    shots.ExpectVisible(*map, {"Header/Title"}, Ink);
    ASSERT_GE(map->mapItems->UsingItems().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        MapItemC& row = *map->mapItems->UsingItems()[i];
        // A row reaching past the screen's height is cut off, and its parts could not be seen in
        // full.
        if (RectOf(row.gameObject()).ScreenRect().Max().y > static_cast<float>(GetParam().height)) continue;
        shots.ExpectVisible(row.gameObject(), {"Background/Name"}, Ink);
        // A row shows only some of its parts, depending on its land, so each is looked for in the
        // picture only where the row has it switched on.
        if (row.teleportButton->gameObject().ActiveSelf()) shots.ExpectVisible(row.gameObject(), {"Teleport"});
        if (row.currentPointer->ActiveSelf()) shots.ExpectVisible(row.gameObject(), {"Background/Here"});
        if (row.lockedGroup->ActiveSelf()) shots.ExpectVisible(row.gameObject(), {"Background/Locked/Lock"}, Ink);
    }
    Screens().Close<MapGUIC>();
    Settle(); // gone before the next one shows

    GoBackGUIC* goBack = Screens().Open<GoBackGUIC>();
    goBack->SetLand(lands[1]);
    Step();
    Settle(); // the show animation has ended
    ASSERT_NO_FATAL_FAILURE(shots.Save("GoBackGUIC"));
    shots.ExpectVisible(*goBack, {"Panel/Back/Offer/Buy/Coin"});
    shots.ExpectVisible(*goBack, {"Panel/Back", "Panel/Close"});
    shots.ExpectVisible(*goBack, {"Panel/Title", "Panel/LandName", "Panel/NoThanks"}, Ink);
    Screens().Close<GoBackGUIC>();
    Run(3);

    NewLandGUIC* newLand = Screens().Open<NewLandGUIC>();
    newLand->SetLand(lands[1]);
    Step();
    Settle(); // the show animation has ended
    ASSERT_NO_FATAL_FAILURE(shots.Save("NewLandGUIC"));
    shots.ExpectVisible(*newLand, {"Panel/Continue", "Panel/Close"});
    shots.ExpectVisible(*newLand, {"Panel/Title", "Panel/LandName", "Panel/Time"}, Ink);
    // The qualified name calls BasePauseGUI's version directly, so anything NewLandGUIC does in a
    // Close of its own is passed over.
    newLand->BasePauseGUI::Close();
    Run(3);

    for (const char* name : {"CompleteGameGUIC", "RestartGameGUIC"}) {
        auto* screen = Screens().Open(name);
        const bool complete = std::string(name) == "CompleteGameGUIC";
        // The cast is valid only for the screen that the name check has picked. The climb is given
        // as 554 seconds, 9 minutes and 14, and a height of 458.7, so both readouts have something
        // to show.
        if (complete) static_cast<CompleteGameGUIC*>(screen)->SetClimb(9 * 60 + 14, 458.7f);
        Step();
        Settle(); // the show animation has ended
        ASSERT_NO_FATAL_FAILURE(shots.Save(name));
        shots.ExpectVisible(*screen, {complete ? "Panel/Replay" : "Panel/Restart", "Panel/Close"});
        shots.ExpectVisible(*screen, {"Panel/Title", "Panel/Message"}, Ink);
        if (complete) shots.ExpectVisible(*screen, {"Panel/Time", "Panel/Height"}, Ink);
        Screens().Close(name);
        Settle(); // gone before the next one shows
    }

    auto* loading = Screens().Open<LoadWorldGUIC>();
    // A part-way progress gives the bar a fill to draw; at zero there would be nothing to see.
    LandManagerC::OnUpdateLoadingProgress.Invoke(2.0f / 3);
    Run(1);
    Settle(); // the show animation has ended
    ASSERT_NO_FATAL_FAILURE(shots.Save("LoadWorldGUIC"));
    shots.ExpectVisible(*loading, {"Bar/Fill"});
    shots.ExpectVisible(*loading, {"Title", "Percent"}, Ink);
    Screens().Close<LoadWorldGUIC>();
    Settle(); // gone before the next one shows

    auto* download = Screens().Open<DownloadGUIC>();
    download->SetSize(45 * 1048576);
    // The answer callback is empty because nothing taps the prompt in this test.
    download->Ask(false, {});
    Run(1);
    Settle(); // the show animation has ended
    ASSERT_NO_FATAL_FAILURE(shots.Save("DownloadGUIC_ask"));
    shots.ExpectVisible(*download, {"Panel/Ask/Download", "Panel/Close"});
    shots.ExpectVisible(*download, {"Panel/Title", "Panel/Ask/Start/Size"}, Ink);
    download->StartDownload();
    download->SetProgress(20 * 1048576, 45 * 1048576);
    // The bar eases toward 20/45, about 0.44, so it needs some frames before the fill is wide
    // enough to check.
    Run(60);
    ASSERT_NO_FATAL_FAILURE(shots.Save("DownloadGUIC_progress"));
    shots.ExpectVisible(*download, {"Panel/Downloading/Bar/Fill"});
    shots.ExpectVisible(*download, {"Panel/Downloading/Text"}, Ink);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, LandScreensPictureTest, ::testing::ValuesIn(testsupport::PhoneSizes),
                         [](const auto& info) { return testsupport::PhoneSizeName(info.param); });
// A separate prefix, because gtest wants the names of a suite's instantiations to differ. The 3:4
// shape also changes how many map rows fit on the screen and so how many are checked.
INSTANTIATE_TEST_SUITE_P(Tablet, LandScreensPictureTest, ::testing::Values(testsupport::PhoneSize{1536, 2048}),
                         [](const auto& info) { return testsupport::PhoneSizeName(info.param); });

} // namespace
