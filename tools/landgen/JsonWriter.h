// Reads and writes the generator's JSON files. Numbers are rounded to millimetres and objects
// written one member a line with short lists of plain values on one line, so a rebuild that
// changes nothing leaves every file as it was and a change reads well in a diff.
#pragma once

#include "tools/landgen/Vector.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace landgen {

using Json = nlohmann::ordered_json;

// A number rounded to 0.001, written as an integer when it is one (and never as "-0").
Json Num(double v);
Json Arr(const V3& v);
Json Pair(double a, double b);

// Writes `j` to `path` (creating its folder), leaving the file untouched when its text is the same.
void Save(const std::filesystem::path& path, const Json& j);
// Throws std::runtime_error naming the file when it cannot be read or parsed.
Json Load(const std::filesystem::path& path);

} // namespace landgen
