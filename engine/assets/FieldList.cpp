/*
 * Turns content values into the fields of objects, as declared in a `FieldList`. `ReadObject`
 * matches each JSON member to its field, checks the range of its numbers, then calls the field's
 * reader, which comes back to the helpers here for numbers, colours and references. Problems are
 * reported to the `LoadContext`, whose nested scopes supply the JSON path, and reading goes on
 * with the next member. References within a template are resolved later, through deferred work;
 * those to other templates are resolved at once.
 */
#include "engine/assets/FieldList.h"

#include "engine/text/ShownTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

// Whole numbers below 1e15 print without an exponent, so 3600 reads "3600" and the text fits the
// buffer. Fractions, larger values and infinities take the short form: 0.25 gives "0.25", 1e39
// gives "1e+39".
std::string NumberText(double value) {
    char buffer[32];
    const bool whole = std::fabs(value) < 1e15 && value == std::floor(value);
    std::snprintf(buffer, sizeof buffer, whole ? "%.0f" : "%.9g", value);
    return buffer;
}

} // namespace

// `object` must be passed as `Object*` for components and data assets, because `Owner` casts it
// back from that. Members are visited in file order, and a field the file does not mention keeps
// the value it had.
void FieldList::ReadObject(void* object, ContentNode node, LoadContext& context, std::string_view typeName,
                           std::initializer_list<std::string_view> skip) const {
    node.ForEachMember([&](std::string_view member, ContentNode value) {
        // Tested before the lookup, so members handled elsewhere are not reported as unknown.
        if (std::find(skip.begin(), skip.end(), member) != skip.end()) return;
        // Lives until the end of this visit, so errors from nested readers also carry the member's
        // name in their path.
        LoadContext::Scope at(context, member);
        const FieldInfo* field = Find(member);
        if (!field) {
            context.Error("unknown field '" + std::string(member) + "' for " + std::string(typeName));
            return;
        }
        // Checked before reading, so a number out of range never reaches the object: with Range(0,
        // 1), 1.5 is reported and the field stays as it was.
        if (!detail::InRange(value, context, field->min, field->max)) return;
        field->read(object, value, context);
        if (field->shown) {
            if (value.Kind() == ContentKind::String) ShownTexts::Note(context.File(), context.Path(), value.AsString());
            if (value.Kind() == ContentKind::Array)
                for (size_t i = 0; i < value.Size(); ++i)
                    if (value.At(i).Kind() == ContentKind::String) {
                        // Each string of a list is noted under its own index, so its path leads to
                        // the entry and not just to the list.
                        LoadContext::Scope item(context, i);
                        ShownTexts::Note(context.File(), context.Path(), value.At(i).AsString());
                    }
        }
    });
}

namespace detail {

// Only numbers are judged. Strings, booleans, null and objects pass, since a wrong kind is for the
// field's reader to report and a record's fields have ranges of their own.
bool InRange(ContentNode value, LoadContext& context, double min, double max) {
    // Two levels of arrays hold every field kind with numbers (a list of vectors); deeper nesting
    // is left to the field's reader, which refuses it without recursing through it.
    auto check = [&](auto& self, ContentNode node, int depth) -> bool {
        if (node.IsNumber()) {
            const double n = node.AsNumber();
            if (n >= min && n <= max) return true;
            context.Error("value " + NumberText(n) + " is out of range (" + NumberText(min) + " to " +
                          NumberText(max) + ")");
            return false;
        }
        // For [[1, 2, 3]] the outer array is at depth 0, the inner at 1 and the numbers at 2,
        // where they are still checked; an array at depth 2 is not entered.
        if (node.Kind() != ContentKind::Array || depth == 2) return true;
        for (size_t i = 0; i < node.Size(); ++i) {
            LoadContext::Scope at(context, i);
            if (!self(self, node.At(i), depth + 1)) return false;
        }
        return true;
    };
    return check(check, value, 0);
}

bool ReadFinite(ContentNode v, LoadContext& c, double& out) {
    const double value = v.AsNumber();
    if (!std::isfinite(value)) {
        c.Error("value " + NumberText(value) + " is not a finite number");
        return false;
    }
    out = value;
    return true;
}

bool ReadFinite(ContentNode v, LoadContext& c, float& out) {
    const double value = v.AsNumber();
    // Compared as a double before the cast, because converting a value beyond the float range is
    // undefined. 1e39 is refused here, as the largest float is about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        c.Error("value " + NumberText(value) + " is not a finite number of single precision");
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

void WrongKind(LoadContext& context, const char* expected, ContentNode value) {
    context.Error(std::string("wrong kind of value: expected ") + expected + ", found " + value.KindName());
}

// Compares the name of each component's own type; when several share it, the first in component
// order is taken.
Object* FindComponentByTypeName(GameObject& object, std::string_view typeName) {
    for (auto& c : object.Components())
        if (c->Type().name == typeName) return c.get();
    return nullptr;
}

// A text starting with '.' or '/' names an object in the template being loaded; any other names
// another template. Null and "" return without calling `assign`, so the caller must have cleared
// its reference beforehand, as the `Ref` reader does.
void ReadReference(ContentNode value, LoadContext& c, const char* typeName,
                   std::function<Object*(GameObject&, std::string_view, LoadContext&)> pick,
                   std::function<void(Object*)> assign) {
    if (value.IsNull()) return;
    if (value.Kind() != ContentKind::String) return WrongKind(c, "a reference (object or resource path)", value);
    std::string text = value.AsString();
    if (text.empty()) return;
    std::string objectPath = text, componentType;
    // Splits at the last colon: "./Body/Hand:Animator" gives "./Body/Hand" and "Animator". Without
    // a colon the type stays empty and `pick` goes by the field's own type.
    if (size_t colon = text.rfind(':'); colon != std::string::npos) {
        objectPath = text.substr(0, colon);
        componentType = text.substr(colon + 1);
    }
    std::string wanted = componentType.empty() ? std::string(typeName) : componentType;
    bool inTemplate = !objectPath.empty() && (objectPath.front() == '.' || objectPath.front() == '/');
    if (!inTemplate) {
        GameObject* root = c.LoadTemplate(objectPath);
        if (!root) return;
        Object* target = pick(*root, componentType, c);
        if (!target) return c.Error("broken reference: template '" + objectPath + "' has no " + wanted);
        assign(target);
        return;
    }
    if (!c.TemplateRoot()) return c.Error("broken reference: object path '" + text + "' works only inside a template");
    // The current object and path are saved now, because the context will have moved on when the
    // deferred work runs; relative paths and error messages need the values of this moment.
    GameObject* from = c.CurrentObject();
    std::string at = c.Path();
    // The object named may come later in the file and not exist yet. `c` is held by reference, and
    // `assign` may hold the address of the field, so both the context and the field must stay in
    // place until this runs.
    c.Defer([&c, from, at, text, objectPath, componentType, wanted, pick, assign] {
        GameObject* target = c.FindInTemplate(objectPath, from);
        if (!target) return c.ErrorAt(at, "broken reference: no object at '" + objectPath + "'");
        Object* found = pick(*target, componentType, c);
        if (!found) return c.ErrorAt(at, "broken reference: '" + objectPath + "' has no " + wanted);
        assign(found);
    });
}

// `out` needs room for `maxCount` numbers. On failure it may be partly filled and `count` is not
// set, so callers read into a local array and copy only on success.
bool ReadNumbers(ContentNode v, LoadContext& c, float* out, size_t minCount, size_t maxCount, size_t& count) {
    std::string expected = minCount == maxCount ? "an array of " + std::to_string(minCount) + " numbers"
                                                : "an array of " + std::to_string(minCount) + " to " +
                                                      std::to_string(maxCount) + " numbers";
    if (v.Kind() != ContentKind::Array || v.Size() < minCount || v.Size() > maxCount) {
        if (v.Kind() == ContentKind::Array)
            c.Error("wrong kind of value: expected " + expected + ", found " + std::to_string(v.Size()));
        else
            WrongKind(c, expected.c_str(), v);
        return false;
    }
    for (size_t i = 0; i < v.Size(); ++i) {
        ContentNode n = v.At(i);
        LoadContext::Scope at(c, i);
        if (!n.IsNumber()) {
            WrongKind(c, "a number", n);
            return false;
        }
        if (!ReadFinite(n, c, out[i])) return false;
    }
    count = v.Size();
    return true;
}

bool ReadColorCode(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    unsigned channels[4] = {0, 0, 0, 255};
    // Each pass reads two hex digits. "#FF8000" gives 255, 128 and 0 in three passes and keeps the
    // preset alpha of 255; nine characters allow a fourth pass, which replaces it. `out` is
    // written only after all digits have proved valid.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        for (size_t k = 0; k < 2; ++k) {
            char ch = text[1 + i * 2 + k];
            int digit = ch >= '0' && ch <= '9' ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
            if (digit < 0) return false;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        channels[i] = value;
    }
    out = Color{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

} // namespace detail

void ContentReader<Color>::Read(Color& out, ContentNode v, LoadContext& c) {
    if (v.Kind() == ContentKind::String) {
        const std::string text = v.AsString();
        if (!detail::ReadColorCode(text, out)) c.Error("'" + text + "' is not a colour code");
        return;
    }
    // Alpha starts at 1, so three numbers give an opaque colour. Unlike the digits of a colour
    // code, these numbers are used as they are, not divided by 255.
    float values[4] = {0, 0, 0, 1};
    size_t count = 0;
    if (!detail::ReadNumbers(v, c, values, 3, 4, count)) return;
    out = Color{values[0], values[1], values[2], values[3]};
}

void ContentReader<ResourcePath>::Read(ResourcePath& out, ContentNode v, LoadContext& c) {
    // Cleared first, so null, "" and a failed check all leave no path instead of an earlier value.
    out = {};
    if (v.IsNull()) return;
    if (v.Kind() != ContentKind::String) return detail::WrongKind(c, "a resource path", v);
    std::string path = v.AsString();
    if (path.empty()) return;
    static const std::vector<std::string> extensions = {".png", ".jpg", ".tga", ".wav", ".ogg", ".ttf", ".otf", ".json"};
    // The check returns the reason for refusing the path; an empty text means it was accepted.
    if (std::string why = c.CheckResourceFile(path, extensions); !why.empty()) return c.Error(why);
    out.path = std::move(path);
}

} // namespace engine
