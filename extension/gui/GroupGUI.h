// A pop-up of tabs, one per record; selecting a tab displays its record. The tabs are built
// once, when the screen is set up.
#pragma once

#include "engine/core/GameObject.h"
#include "extension/gui/BaseTab.h"
#include "extension/gui/BasePopupGUI.h"

#include <string>
#include <vector>

// Builds one tab per record during set-up and keeps track of the selected one. A tab's select
// event comes back to the screen, which switches the old tab off and the new one on, then displays
// its record. The base set-up runs before the tabs are made. A concrete screen supplies the
// records, the titles and the display.
template <class TData>
class GroupGUI : public KeloExtension::GUI::BasePopupGUI {
public:
    using Tab = BaseTab<TData>;

    // For concrete screens to call from their own `Describe`.
    static void Describe(engine::FieldList& f) {
        BasePopupGUI::Describe(f);
        f.field("tabPrefab", &GroupGUI::tabPrefab).field("tabsParent", &GroupGUI::tabsParent);
    }

    engine::Ref<Tab> tabPrefab;
    engine::Ref<engine::GameObject> tabsParent;
    std::vector<engine::Ref<Tab>> tabs;
    engine::Ref<Tab> selectedTab;

    virtual std::vector<TData> Datas() = 0;
    virtual std::vector<std::string> Titles() = 0;
    virtual void Display(const TData& data) = 0;
    virtual int OpenTabIndex() { return 0; }
    virtual void GoTo(float /*position*/) {}

    void SetDatas(const std::vector<TData>& datas) {
        std::vector<std::string> titles = Titles();
        // The handler may outlive the screen. The reference is tested at each event, so a late one
        // does nothing.
        engine::Ref<GroupGUI> self(this);
        for (size_t i = 0; i < datas.size(); ++i) {
            if (!tabPrefab || !tabsParent) return;
            Tab* tab = engine::Instantiate(*tabPrefab, &tabsParent->transform());
            if (!tab) continue;
            tab->OnSelect.Subscribe([self](Tab* selected) {
                if (self) self->OnSelectTab(selected);
            });
            tab->SetData(datas[i]);
            tab->SetSelect(false);
            // Fewer titles than records is allowed: with two titles, the third tab gets an empty
            // one.
            tab->SetTitle(i < titles.size() ? titles[i] : std::string());
            tabs.emplace_back(tab);
        }
    }
    void SetTab(int index) {
        // With three tabs, -1 and 3 are ignored and the present selection stays.
        if (index >= 0 && index < static_cast<int>(tabs.size()) && tabs[index]) SetSelectedTab(tabs[index].Get());
    }
    void SetPosition(float position) { GoTo(position); }
    void OnSelectTab(Tab* tab) { SetSelectedTab(tab); }

protected:
    void SetUp() override {
        BasePopupGUI::SetUp();
        SetDatas(Datas());
    }

private:
    void SetSelectedTab(Tab* tab) {
        // Choosing the selected tab again switches it off and on and displays its record anew.
        if (selectedTab) selectedTab->SetSelect(false);
        selectedTab = tab;
        // A null tab clears the selection without calling `Display`.
        if (!tab) return;
        tab->SetSelect(true);
        Display(tab->Data);
    }
};
