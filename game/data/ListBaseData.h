// A record holding an ordered list of records: every catalogue of the game is one.
#pragma once

#include "game/data/BaseData.h"

#include <string>
#include <string_view>
#include <vector>

template <class T>
class ListBaseData : public BaseData {
public:
    std::string DataFolder;     // authoring tools only
    std::string AvatarsFolder;  // authoring tools only
    std::vector<T*> Datas;      // in stored order

    // The first entry with that ID; none when there is none.
    T* GetData(std::string_view id) const {
        for (T* data : Datas)
            if (data && data->ID == id) return data;
        return nullptr;
    }
    bool Has(std::string_view id) const { return GetData(id) != nullptr; }

    static void Describe(engine::FieldList& f) {
        BaseData::Describe(f);
        f.field("DataFolder", &ListBaseData::DataFolder)
            .field("AvatarsFolder", &ListBaseData::AvatarsFolder)
            .field("Datas", &ListBaseData::Datas);
    }
};
