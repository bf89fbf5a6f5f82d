/*
 * Parses a spreadsheet's JSON answer into rows of text cells, then looks values up by the key in a
 * row's first cell.
 */
#include "api/remoteconfig/SheetData.h"

#include "engine/core/JsonLimits.h"

#include <nlohmann/json.hpp>

namespace API::RemoteConfig {
namespace {

std::string Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

// A missing or null key is accepted and leaves `out` as it was; only a value of another type
// fails.
bool ReadText(const nlohmann::json& json, const char* key, std::string& out) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

} // namespace

bool SheetData::FromJson(std::string_view text, SheetData& out) {
    out = SheetData{};
    if (!engine::JsonLimits::Remote.Check(text).empty()) return false;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    // Filled apart and moved out at the end, so a bad row halfway leaves `out` empty instead of
    // half read.
    SheetData read;
    if (!ReadText(json, "range", read.range) || !ReadText(json, "majorDimension", read.majorDimension)) return false;
    if (const auto rows = json.find("values"); rows != json.end() && !rows->is_null()) {
        if (!rows->is_array()) return false;
        for (const auto& row : *rows) {
            if (!row.is_array()) return false;
            auto& cells = read.values.emplace_back();
            // A cell that is not a string keeps its JSON text: 12 becomes "12" and null becomes
            // "null".
            for (const auto& cell : row) cells.push_back(cell.is_string() ? cell.get<std::string>() : cell.dump());
        }
    }
    out = std::move(read);
    return true;
}

// The first matching row wins; no match and a blank value cell both give "".
std::string SheetData::GetValue(const std::string& key) const {
    for (const auto& row : values)
        if (row.size() >= 2 && Trimmed(row[0]) == key) return Trimmed(row[1]);
    return {};
}

// A row needs at least two cells after the key to count. Matching rows are gathered in order, so
// "k", "1", "2" adds "1" and "2".
std::vector<std::string> SheetData::GetValues(const std::string& key) const {
    std::vector<std::string> found;
    for (const auto& row : values) {
        if (row.size() < 3 || Trimmed(row[0]) != key) continue;
        for (size_t i = 1; i < row.size(); ++i) found.push_back(Trimmed(row[i]));
    }
    return found;
}

} // namespace API::RemoteConfig
