// One sheet of an online spreadsheet as its web API answers a "values" read: the range it
// returned, its major dimension and the rows of cell texts, with key lookups on the rows (the
// first cell of a row is its key).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace API::RemoteConfig {

class SheetData {
public:
    std::string range;
    std::string majorDimension;
    std::vector<std::vector<std::string>> values;

    // Fills a sheet from the service's JSON answer by field name; false (and an empty sheet) when
    // the text is not a JSON object or a field has the wrong shape. Cells that are not strings
    // keep their JSON text.
    static bool FromJson(std::string_view text, SheetData& out);

    // The trimmed second cell of the first row of at least two cells whose trimmed first cell is
    // `key`; empty when there is none.
    std::string GetValue(const std::string& key) const;
    // The trimmed cells after the first of every row of at least three cells whose trimmed first
    // cell is `key`, in order.
    std::vector<std::string> GetValues(const std::string& key) const;
};

} // namespace API::RemoteConfig
