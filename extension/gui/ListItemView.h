// A list that shows one view per record and recycles its views: views are copied from `prefab`
// only when more are needed than ever before, parked inactive when not needed, and never
// destroyed. Views keep their order under `itemParent` as they were created.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "extension/gui/ItemView.h"

#include <type_traits>
#include <vector>

namespace KeloExtension::GUI {

template <class TItem, class TData>
class ListItemView : public engine::Component {
public:
    // For concrete lists to call from their own `Describe`.
    static void Describe(engine::FieldList& f) {
        f.field("prefab", &ListItemView::prefab).field("itemParent", &ListItemView::itemParent);
    }

    engine::Ref<TItem> prefab;
    engine::Ref<engine::GameObject> itemParent;
    std::vector<engine::Ref<TItem>> unuseItems;

    const std::vector<engine::Ref<TItem>>& UsingItems() const { return usingItems; }

    // Rows already in the template under `itemParent` become spare views.
    void Awake() override {
        if (!itemParent) return;
        for (engine::Transform* child : itemParent->transform().Children()) {
            if (!child->gameObject().ActiveSelf()) continue;
            if (TItem* item = child->gameObject().template GetComponent<TItem>()) unuseItems.emplace_back(item);
        }
    }

    void Display(const std::vector<TData>& datas) {
        for (auto& item : unuseItems) usingItems.push_back(item);
        unuseItems.clear();
        std::erase_if(usingItems, [](auto& item) { return !item; });
        while (usingItems.size() < datas.size() && prefab && itemParent) {
            TItem* item = engine::Instantiate(*prefab, &itemParent->transform());
            if (!item) break;
            OnItemSpawned(item);
            usingItems.emplace_back(item);
        }
        for (size_t p = 0; p < usingItems.size(); ++p) {
            TItem* item = usingItems[p].Get();
            if (p < datas.size()) {
                item->gameObject().SetActive(true);
                item->SetData(datas[p], static_cast<int>(p));
                OnItemDisplayed(item, static_cast<int>(p));
            } else {
                item->gameObject().SetActive(false);
            }
        }
        while (usingItems.size() > datas.size()) {
            unuseItems.push_back(usingItems.back());
            usingItems.pop_back();
        }
        OnDisplay();
    }

    void AddUseItem(TItem* item) {
        if (!item) return;
        Reparent(*item);
        usingItems.emplace_back(item);
        item->gameObject().SetActive(true);
    }
    void AddUnuseItem(TItem* item) {
        if (!item) return;
        Reparent(*item);
        unuseItems.emplace_back(item);
        item->gameObject().SetActive(false);
    }
    void ResetView() {
        for (auto& item : usingItems)
            if (item) item->ResetView();
    }

    virtual void OnDisplay() {}
    virtual void OnItemSpawned(TItem* /*item*/) {}
    virtual void OnItemDisplayed(TItem* /*item*/, int /*index*/) {}

private:
    void Reparent(TItem& item) {
        if (itemParent) item.transform().SetParent(&itemParent->transform(), false);
    }
    std::vector<engine::Ref<TItem>> usingItems;
};

} // namespace KeloExtension::GUI
