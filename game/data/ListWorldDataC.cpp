/*
 * Presents the world catalogue with the selected world in front and answers land queries on top of
 * that order. SortedWorlds walks the stored list in two passes, and the sorted queries go through
 * it, so their results change with the selection. FirstLand, FindWorld and ResetDatas use the
 * stored order instead and also reach a first world that is not presented.
 */
#include "game/data/ListWorldDataC.h"

#include "engine/core/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "game/data/SaveKeysC.h"

// Moves forward to the next world that belongs to the current pass, or to the end. For stored A,
// B, C with C selected, pass 0 stops at C, then pass 1 starts at B and skips C, giving C, B.
void ListWorldDataC::SortedWorlds::iterator::Settle() {
    while (pass < 2) {
        if (index >= list->Datas.size()) {
            ++pass;
            index = 1;
            continue;
        }
        WorldDatasC* world = list->Datas[index];
        std::string selected = list->SelectedWorldID();
        bool isSelected = world && world->ID == selected;
        if (world && isSelected == (pass == 0)) return;
        ++index;
    }
    // The end iterator has pass 2 and index 0, and equality compares both, so the index must be
    // reset for loops to stop.
    index = 0;
}

std::string ListWorldDataC::SelectedWorldID() const { return engine::PlayerPrefs::GetString(SaveKeysC::SELECTED_WORLD_ID); }

void ListWorldDataC::SetSelectedWorldID(std::string_view id) { engine::PlayerPrefs::SetString(SaveKeysC::SELECTED_WORLD_ID, id); }

LandDataC* ListWorldDataC::FirstLand() const {
    if (Datas.empty() || !Datas[0] || Datas[0]->Datas.empty()) return nullptr;
    return Datas[0]->Datas[0];
}

std::vector<WorldDatasC*> ListWorldDataC::ListSortedWorlds() const {
    std::vector<WorldDatasC*> out;
    for (WorldDatasC* world : IESortedWorlds()) {
        out.push_back(world);
        engine::Log::Debug("Sorted world: " + world->name());
    }
    return out;
}

LandDataC* ListWorldDataC::FirstLandSorted() const {
    for (WorldDatasC* world : IESortedWorlds()) return world->Datas.empty() ? nullptr : world->Datas.front();
    return nullptr;
}

LandDataC* ListWorldDataC::LastLand() const {
    std::vector<WorldDatasC*> sorted = ListSortedWorlds();
    if (sorted.empty() || sorted.back()->Datas.empty()) return nullptr;
    return sorted.back()->Datas.back();
}

std::vector<LandDataC*> ListWorldDataC::IEAllLands() const {
    std::vector<LandDataC*> out;
    for (WorldDatasC* world : IESortedWorlds())
        for (LandDataC* land : world->Datas)
            if (land) out.push_back(land);
    return out;
}

int ListWorldDataC::GetLandIndex(const LandDataC& landData) const {
    int index = 0;
    for (WorldDatasC* world : IESortedWorlds())
        for (LandDataC* land : world->Datas) {
            // Null entries are not counted, which keeps the index in step with the list from
            // IEAllLands.
            if (!land) continue;
            if (land->ID == landData.ID) return index;
            ++index;
        }
    return 0;
}

WorldDatasC* ListWorldDataC::FindWorld(std::string_view landId) const {
    for (WorldDatasC* world : Datas)
        if (world && world->Has(landId)) return world;
    return Datas.empty() ? nullptr : Datas.front();
}

void ListWorldDataC::ResetDatas() {
    SetSelectedWorldID("");
    for (WorldDatasC* world : Datas)
        if (world)
            for (LandDataC* land : world->Datas)
                if (land) land->SetIsUnlocked(false);
}
