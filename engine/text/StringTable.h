// One language's texts: every text the game shows, keyed by its English text exactly as the game
// writes it, with the text in this language. Content, one file per language ("Strings/de"):
//
//   { "type": "StringTable", "language": "de", "name": "Deutsch",
//     "strings": { "SETTINGS": "EINSTELLUNGEN", "Total time: {0}": "Gesamtzeit: {0}" } }
//
// `name` is the language's own name, as the language setting shows it. A text with {0}, {1}...
// is a pattern whose places the game fills; its translation keeps every place.
#pragma once

#include "engine/assets/TypeRegistry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StringMap {
    std::map<std::string, std::string, std::less<>> values;
};

template <>
struct ContentReader<StringMap> {
    static void Read(StringMap& out, ContentNode v, LoadContext& c);
};

class StringTable : public DataAsset {
public:
    std::string language;
    std::string name;
    StringMap strings;

    // The translation of `english`, or null when the table has none.
    const std::string* Find(std::string_view english) const;

    void Validate(LoadContext& context) const override;

    static void Describe(FieldList& f) {
        f.field("language", &StringTable::language).field("name", &StringTable::name).field("strings", &StringTable::strings);
    }
};
ENGINE_SERIALIZABLE(StringTable);

// The shipped languages, in the order the language setting offers them ("Strings/Languages").
class LanguageList : public DataAsset {
public:
    std::vector<StringTable*> languages;

    void Validate(LoadContext& context) const override;

    static void Describe(FieldList& f) { f.field("languages", &LanguageList::languages); }
};
ENGINE_SERIALIZABLE(LanguageList);

} // namespace engine
