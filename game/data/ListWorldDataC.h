// The world catalogue. Worlds are presented with the selected world first, then the others in
// stored order from the second on: the first stored world (the start of the course) is presented
// only while it is the selected one.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "game/data/ListBaseData.h"
#include "game/data/WorldDatasC.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ListWorldDataC : public ListBaseData<WorldDatasC> {
public:
    // The presented order, produced lazily: the saved selection is read again at every step.
    class SortedWorlds {
    public:
        class iterator {
        public:
            using value_type = WorldDatasC*;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            WorldDatasC* operator*() const { return list->Datas[index]; }
            iterator& operator++() {
                ++index;
                Settle();
                return *this;
            }
            iterator operator++(int) {
                iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const iterator& other) const { return pass == other.pass && index == other.index; }

        private:
            friend class SortedWorlds;
            iterator(const ListWorldDataC* l, int p, size_t i) : list(l), pass(p), index(i) { Settle(); }
            void Settle();
            const ListWorldDataC* list = nullptr;
            int pass = 2;   // 0: the selected world, 1: the others from index 1, 2: the end
            size_t index = 0;
        };
        iterator begin() const { return iterator(list, 0, 0); }
        iterator end() const { return iterator(); }

    private:
        friend class ListWorldDataC;
        explicit SortedWorlds(const ListWorldDataC* l) : list(l) {}
        const ListWorldDataC* list;
    };

    // Saved under "selected_world_id"; empty when nothing is selected.
    std::string SelectedWorldID() const;
    void SetSelectedWorldID(std::string_view id);
    bool IsSelectedWorld() const { return !SelectedWorldID().empty(); }

    // The start of the course: the first land of the first stored world.
    LandDataC* FirstLand() const;
    SortedWorlds IESortedWorlds() const { return SortedWorlds(this); }
    // The presented order as a list; logs "Sorted world: <asset name>" for each.
    std::vector<WorldDatasC*> ListSortedWorlds() const;
    LandDataC* FirstLandSorted() const;
    LandDataC* LastLand() const;
    // Every land of the presented worlds, worlds in presented order, lands in stored order.
    std::vector<LandDataC*> IEAllLands() const;
    std::vector<LandDataC*> GetAllLands() const { return IEAllLands(); }
    // Position of the land in the all-lands order; 0 when it is not there.
    int GetLandIndex(const LandDataC& landData) const;
    // The first stored world holding the land; the first stored world when none does.
    WorldDatasC* FindWorld(std::string_view landId) const;
    WorldDatasC* FindWorld(const LandDataC& landData) const { return FindWorld(landData.ID); }
    // Clears the selection and stores every land as locked (owned flags stay).
    void ResetDatas();
};
ENGINE_SERIALIZABLE(ListWorldDataC);
