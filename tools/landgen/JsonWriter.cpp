/*
 * Turns a JSON tree into stable text and back. Num, Arr and Pair round values while the tree is
 * being built; Write does no rounding, so a bare double put into a tree is written in full. Save
 * lays out the whole text in memory before it compares it with the file on disk.
 */
#include "tools/landgen/JsonWriter.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace landgen {

namespace {

// The limit applies to the compact dump, which lacks the spaces Write puts after commas, so the
// finished line can be somewhat longer.
bool IsFlat(const Json& j) {
    if (!j.is_array()) return false;
    for (const Json& e : j)
        if (e.is_structured()) return false;
    return j.dump().size() < 90;
}

void Write(const Json& j, std::string& out, int indent) {
    // The caller has already indented the value's first line, so only inner lines and the closing
    // bracket are padded here, and no newline follows the value.
    const std::string pad(size_t(indent + 2), ' '), end(size_t(indent), ' ');
    if (j.is_object()) {
        if (j.empty()) { out += "{}"; return; }
        out += "{\n";
        size_t i = 0;
        for (auto it = j.begin(); it != j.end(); ++it, ++i) {
            out += pad + Json(it.key()).dump() + ": ";
            Write(it.value(), out, indent + 2);
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        out += end + "}";
    } else if (j.is_array()) {
        if (j.empty()) { out += "[]"; return; }
        if (IsFlat(j)) {
            out += "[";
            for (size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + j[i].dump();
            out += "]";
            return;
        }
        out += "[\n";
        for (size_t i = 0; i < j.size(); ++i) {
            out += pad;
            Write(j[i], out, indent + 2);
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        out += end + "]";
    } else {
        out += j.dump();
    }
}

} // namespace

Json Num(double v) {
    double r = std::round(v * 1000) / 1000;
    if (r == 0) r = 0; // no "-0"
    // 2.9996 rounds to 3 and becomes an integer, while 0.1234 stays a decimal, 0.123. The 1e9
    // bound keeps the cast well inside int64_t.
    if (std::fabs(r - std::round(r)) < 1e-9 && std::fabs(r) < 1e9) return Json(int64_t(std::llround(r)));
    return Json(r);
}

Json Arr(const V3& v) { return Json::array({Num(v.x), Num(v.y), Num(v.z)}); }

Json Pair(double a, double b) { return Json::array({Num(a), Num(b)}); }

void Save(const std::filesystem::path& path, const Json& j) {
    std::string text;
    Write(j, text, 0);
    text += "\n";
    std::filesystem::create_directories(path.parent_path());
    // A missing file reads as empty text, which cannot equal the new text because that ends in a
    // newline.
    std::ifstream in(path);
    std::stringstream old;
    old << in.rdbuf();
    if (old.str() == text) return;
    std::ofstream(path) << text;
}

Json Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    try {
        return Json::parse(in);
    } catch (const std::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

} // namespace landgen
