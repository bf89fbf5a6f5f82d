/*
 * Reads one language's texts from content and answers lookups by English text. Reading judges each
 * member by itself and stores it if its translation is non-empty and keeps the places of its key.
 * The Validate methods cover what a single member cannot show: a table's names, and a language
 * listed twice.
 */
#include "engine/text/StringTable.h"

#include <algorithm>

namespace engine {
namespace {

// The places ({0}, {1}...) a pattern has, in order of their numbers.
std::vector<std::string> PlacesOf(std::string_view text) {
    std::vector<std::string> places;
    // The search resumes just after the last opening brace, not after the closing one, so "{a{0}"
    // still yields "{0}".
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && std::all_of(inside.begin(), inside.end(), [](char c) { return c >= '0' && c <= '9'; }))
            places.emplace_back(text.substr(open, close - open + 1));
    }
    // Sorting lets a translation move its places: "{0} of {1}" matches "{1}: {0}". Repeats stay
    // in, so "{0} {0}" does not match "{0}".
    std::sort(places.begin(), places.end());
    return places;
}

} // namespace

void ContentReader<StringMap>::Read(StringMap& out, ContentNode v, LoadContext& c) {
    if (v.Kind() != ContentKind::Object) return detail::WrongKind(c, "an object of texts by their English text", v);
    v.ForEachMember([&](std::string_view english, ContentNode value) {
        LoadContext::Scope at(c, english);
        if (value.Kind() != ContentKind::String) return detail::WrongKind(c, "a string", value);
        const std::string text = value.AsString();
        if (text.empty()) return c.Error("an empty translation");
        if (PlacesOf(english) != PlacesOf(text)) return c.Error("the translation does not keep the places {0}, {1}... of its English text");
        // `emplace` keeps the first text when a key comes twice.
        out.values.emplace(std::string(english), text);
    });
}

const std::string* StringTable::Find(std::string_view english) const {
    // The map's `std::less<>` compares with the view directly, so no string is built.
    const auto it = strings.values.find(english);
    return it == strings.values.end() ? nullptr : &it->second;
}

void StringTable::Validate(LoadContext& context) const {
    if (language.empty()) context.Error("a string table names its language (\"de\", \"pt-BR\")");
    if (name.empty()) context.Error("a string table names its language in that language (\"Deutsch\")");
}

void LanguageList::Validate(LoadContext& context) const {
    if (languages.empty() || !languages.front()) return context.Error("the list names at least one language");
    // With j below i a pair meets once; a language listed three times gives three errors.
    for (size_t i = 0; i < languages.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (languages[i] && languages[j] && languages[i]->language == languages[j]->language)
                context.Error("the language '" + languages[i]->language + "' is listed twice");
}

} // namespace engine
