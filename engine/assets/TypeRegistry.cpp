/*
 * Maps class names to the records from which content is built, filled by Register calls made while
 * static variables are initialised.
 */
#include "engine/assets/TypeRegistry.h"

#include "engine/core/Log.h"

#include <map>

namespace engine {
namespace {
// A function-local map exists from its first use, so registration does not depend on the
// initialisation order of source files.
std::map<std::string, TypeInfo, std::less<>>& Types() {
    static std::map<std::string, TypeInfo, std::less<>> types;
    return types;
}
} // namespace

void TypeRegistry::Add(TypeInfo info) {
    for (const FieldInfo& f : info.fields->Fields())
        if (f.name == "type" || f.name == "enabled")
            Log::Error("TypeRegistry: " + info.name + " declares the reserved field name '" + f.name + "'");
    std::string name = info.name;
    // A second type of the same name replaces the first.
    Types().insert_or_assign(std::move(name), std::move(info));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : &it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : Types()) out.push_back(&info);
    return out;
}

} // namespace engine
