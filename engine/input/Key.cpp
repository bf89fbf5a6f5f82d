/*
 * Turns keys into names and names into keys through one table indexed by the enum value. KeyName
 * looks up by index and ParseKey searches, so both follow the same spelling. The table is built on
 * first use and kept, which keeps the returned views valid.
 */
#include "engine/input/Key.h"

#include <array>
#include <string>

namespace engine {
namespace {

// Built by appending: GCC 12 wrongly warns (-Wrestrict) on "F" + std::to_string(i) here.
std::string Numbered(const char* prefix, int i) {
    std::string name = prefix;
    name += std::to_string(i);
    return name;
}

const std::array<std::string, static_cast<size_t>(Key::Count)>& Names() {
    static const auto names = [] {
        std::array<std::string, static_cast<size_t>(Key::Count)> n;
        n[0] = "None";
        for (int i = 0; i < 26; ++i) n[static_cast<int>(Key::A) + i] = std::string(1, char('A' + i));
        for (int i = 0; i < 10; ++i) n[static_cast<int>(Key::Alpha0) + i] = Numbered("Alpha", i);
        const char* rest[] = {"Space", "Return", "Escape", "Backspace", "Tab", "LeftShift", "RightShift",
                              "LeftControl", "RightControl", "LeftAlt", "RightAlt", "UpArrow",
                              "DownArrow", "LeftArrow", "RightArrow"};
        int at = static_cast<int>(Key::Space);
        // Fills consecutive slots from Key::Space on, so this list must follow the enum's order
        // exactly.
        for (const char* name : rest) n[at++] = name;
        for (int i = 0; i < 12; ++i) n[static_cast<int>(Key::F1) + i] = Numbered("F", i + 1);
        return n;
    }();
    return names;
}

} // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    // A value outside the table reads as "None".
    return index < Names().size() ? std::string_view(Names()[index]) : std::string_view("None");
}

std::optional<Key> ParseKey(std::string_view name) {
    const auto& names = Names();
    // Starts at 1, so "None" gives nullopt just as an unknown name does. The match is exact,
    // including case.
    for (size_t i = 1; i < names.size(); ++i)
        if (names[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

} // namespace engine
