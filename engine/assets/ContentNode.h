// A read-only view of one value in a content file, so that field readers can be written without
// the JSON library in sight. Valid while the file being loaded is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ContentKind { Null, Bool, Integer, Float, String, Array, Object };

class ContentNode {
public:
    // `value` points at the JSON library's value; only the loader makes these.
    explicit ContentNode(const void* value) : value(value) {}

    ContentKind Kind() const;
    // "a boolean", "an integer", ... for error messages.
    static const char* KindName(ContentKind kind);
    const char* KindName() const { return KindName(Kind()); }

    bool IsNull() const { return Kind() == ContentKind::Null; }
    bool IsNumber() const { return Kind() == ContentKind::Integer || Kind() == ContentKind::Float; }
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    std::string AsString() const;

    // Arrays.
    size_t Size() const;
    ContentNode At(size_t index) const;
    // Objects, members in file order.
    void ForEachMember(const std::function<void(std::string_view, ContentNode)>& visit) const;
    std::optional<ContentNode> Member(std::string_view name) const;

private:
    const void* value;
};

} // namespace engine
