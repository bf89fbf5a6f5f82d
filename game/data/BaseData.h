// An identified catalogue record: every catalogue entry and list of the game is one.
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/ResourcePath.h"

#include <string>
#include <string_view>

class BaseData : public engine::DataAsset {
public:
    std::string ID;          // the record's key, compared exactly
    std::string Name;
    std::string Description;
    engine::ResourcePath Avatar;
    int SortPriority = 0;    // carried for authoring tools; the game does not read it

    bool HasSameID(const BaseData& data) const { return ID == data.ID; }
    bool HasSameID(std::string_view compareID) const { return ID == compareID; }

    static void Describe(engine::FieldList& f) {
        f.field("ID", &BaseData::ID)
            .field("Name", &BaseData::Name).Shown()
            .field("Description", &BaseData::Description).Shown()
            .field("Avatar", &BaseData::Avatar)
            .field("SortPriority", &BaseData::SortPriority);
    }
};
