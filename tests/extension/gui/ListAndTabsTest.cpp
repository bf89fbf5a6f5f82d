/*
 * Checks a list that recycles its item views and a screen that shows one record per tab, using
 * small subclasses that count or record the calls they receive. The list test feeds lists of
 * changing length to one RowList and follows the views as they move between the used and the
 * unused set. The tab test builds an inactive tab template, opens the screen through GUIController
 * and presses the tabs' own buttons, so selection runs the way it does from user input. In both,
 * the templates and their references are set before the list or screen is activated.
 */
#include "ScreenTestScene.h"

#include "engine/ui/Text.h"
#include "extension/gui/GroupGUI.h"
#include "extension/gui/ListItemView.h"

using namespace engine;
using namespace KeloExtension::GUI;
using testsupport::ScreenFixture;

namespace {

// Counts refreshes instead of drawing. Displaying may refresh a view too, so the test compares
// against a count read just before its own ResetView call.
class RowView : public ItemView<std::string> {
public:
    void ResetView() override { ++refreshes; }
    int refreshes = 0;
};

class RowList : public ListItemView<RowView, std::string> {
public:
    void OnItemSpawned(RowView*) override { ++spawned; }
    void OnDisplay() override { ++displays; }
    int spawned = 0;
    int displays = 0;
};

class ListFixture : public ScreenFixture {
protected:
    // A list whose template holds `readyRows` rows, with an inactive row template beside it.
    RowList* MakeList(int readyRows) {
        auto* row = GameObject::Create("Row");
        row->SetActive(false);
        row->AddComponent<RowView>();
        auto* root = GameObject::Create("List");
        // The root stays inactive until prefab and itemParent are assigned, so the list is first
        // activated with its references and ready rows in place.
        root->SetActive(false);
        auto* content = GameObject::Create("Content", &root->transform());
        for (int i = 0; i < readyRows; ++i)
            GameObject::Create("Ready", &content->transform())->AddComponent<RowView>();
        auto* list = root->AddComponent<RowList>();
        list->prefab = row->GetComponent<RowView>();
        list->itemParent = content;
        root->SetActive(true);
        return list;
    }
    // Writes each used view as data@index, so the seventh record "7" reads "7@6", and checks on
    // the way that the view is active.
    static std::vector<std::string> Shown(const RowList& list) {
        std::vector<std::string> out;
        for (auto& item : list.UsingItems()) {
            EXPECT_TRUE(item->gameObject().ActiveSelf());
            out.push_back(item->HoldingData() + "@" + std::to_string(item->Index()));
        }
        return out;
    }
};

TEST_F(ListFixture, TheListReusesItsViewsAndOnlyGrowsToTheLongestList) {
    RowList* list = MakeList(5);
    Transform& content = list->itemParent->transform();
    // Three records against five ready rows: nothing is spawned, and the two rows left over wait
    // inactive in unuseItems.
    list->Display({"a", "b", "c"});
    EXPECT_EQ(Shown(*list), (std::vector<std::string>{"a@0", "b@1", "c@2"}));
    EXPECT_EQ(list->spawned, 0);
    ASSERT_EQ(list->unuseItems.size(), 2u);
    for (auto& spare : list->unuseItems) EXPECT_FALSE(spare->gameObject().ActiveSelf());
    EXPECT_EQ(list->UsingItems()[0].Get(), content.GetChild(0)->gameObject().GetComponent<RowView>());

    // Seven records need two more views than the five that exist, so spawned becomes 2 and the
    // content holds 5 + 2 = 7 children.
    list->Display({"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(list->spawned, 2);
    EXPECT_EQ(content.ChildCount(), 7);
    EXPECT_EQ(Shown(*list).back(), "7@6");
    EXPECT_TRUE(list->unuseItems.empty());

    // The raw pointer stays usable after the empty Display, because the view is switched off and
    // kept in unuseItems, not destroyed.
    RowView* first = list->UsingItems()[0].Get();
    list->Display({});
    EXPECT_TRUE(list->UsingItems().empty());
    EXPECT_EQ(list->unuseItems.size(), 7u);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_EQ(list->displays, 3);

    list->Display({"x"});
    EXPECT_EQ(content.ChildCount(), 7); // nothing new
    EXPECT_EQ(list->spawned, 2);
    int before = list->UsingItems()[0]->refreshes;
    list->ResetView();
    EXPECT_EQ(list->UsingItems()[0]->refreshes, before + 1);
}

// Datas and Titles are paired by index: tab 0 shows "Top_Skins" and carries "skins". Display only
// records its argument, which gives the test the order of selections.
class TabsTestGUI : public GroupGUI<std::string> {
public:
    std::vector<std::string> Datas() override { return {"skins", "hats", "cars"}; }
    std::vector<std::string> Titles() override { return {"Top_Skins", "Hats", "Cars"}; }
    void Display(const std::string& data) override { displayed.push_back(data); }
    std::vector<std::string> displayed;
};

TEST_F(ScreenFixture, TabsSelectOneRecordAtATime) {
    auto* shelf = GameObject::Create("Templates"); // keeps the tab template asleep, not its copies
    shelf->SetActive(false);
    auto* tabTemplate = RectTransform::CreateObject("Tab", &shelf->transform());
    tabTemplate->gameObject().AddComponent<Image>();
    tabTemplate->gameObject().AddComponent<Button>();
    auto* tab = tabTemplate->gameObject().AddComponent<BaseTab<std::string>>();
    tab->titleText = RectTransform::CreateObject("Title", tabTemplate)->gameObject().AddComponent<Text>();
    tab->bgImage = tabTemplate->gameObject().GetComponent<Image>();
    // The two sprites differ in size, so with setBGNativeSize the tab's rectangle also tells which
    // sprite is applied.
    tab->selectedSprite = std::make_shared<Sprite>(Sprite{"on", nullptr, {0, 0, 1, 1}, {80, 40}});
    tab->unselectedSprite = std::make_shared<Sprite>(Sprite{"off", nullptr, {0, 0, 1, 1}, {60, 30}});
    tab->setBGNativeSize = true;

    TabsTestGUI* prefab = MakeTemplate<TabsTestGUI>();
    prefab->tabPrefab = tab;
    prefab->tabsParent = &RectTransform::CreateObject("Tabs", &RectOf(prefab->gameObject()))->gameObject();

    TabsTestGUI* screen = GUIController::Ins()->Open<TabsTestGUI>();
    Step();
    ASSERT_EQ(screen->tabs.size(), 3u);
    // An underscore in a title becomes a line break on the tab.
    EXPECT_EQ(screen->tabs[0]->titleText->text(), "Top\nSkins");
    EXPECT_EQ(screen->tabs[0]->transform().Parent(), &screen->tabsParent->transform());
    // Opening selects no tab, so the displayed list below holds nothing but the results of the
    // presses.
    EXPECT_EQ(screen->selectedTab, nullptr);

    auto press = [&](int i) { screen->tabs[i]->GetComponent<Button>()->Press(); };
    press(1);
    press(1); // the selected tab again: nothing
    press(2);
    EXPECT_EQ(screen->displayed, (std::vector<std::string>{"hats", "cars"}));
    EXPECT_FALSE(screen->tabs[1]->isSelected);
    EXPECT_TRUE(screen->tabs[2]->isSelected);
    EXPECT_EQ(screen->tabs[2]->bgImage->sprite->name, "on");
    // Tab 1 lost the selection to tab 2 and is back at the unselected sprite's 60 x 30.
    EXPECT_EQ(RectOf(screen->tabs[1]->gameObject()).Size(), Vector2(60, 30));
    EXPECT_EQ(screen->tabs[0]->Data, "skins");
}

} // namespace
