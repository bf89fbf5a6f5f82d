/*
 * Answers questions about one JSON value by casting the node's untyped pointer back to the
 * library's type on each call. The scalar readers and the size give false, zero or an empty string
 * when the kind does not match, so a caller that must tell a mismatch from a real zero asks for
 * the kind first. Nodes made for elements and members point into the same document and copy
 * nothing.
 */
#include "engine/assets/ContentNode.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {
const nlohmann::ordered_json& J(const void* v) { return *static_cast<const nlohmann::ordered_json*>(v); }
} // namespace

ContentKind ContentNode::Kind() const {
    const auto& j = J(value);
    if (j.is_boolean()) return ContentKind::Bool;
    if (j.is_number_integer()) return ContentKind::Integer;
    if (j.is_number_float()) return ContentKind::Float;
    if (j.is_string()) return ContentKind::String;
    if (j.is_array()) return ContentKind::Array;
    if (j.is_object()) return ContentKind::Object;
    return ContentKind::Null;
}

const char* ContentNode::KindName(ContentKind kind) {
    switch (kind) {
    case ContentKind::Null: return "null";
    case ContentKind::Bool: return "a boolean";
    case ContentKind::Integer: return "an integer";
    case ContentKind::Float: return "a number";
    case ContentKind::String: return "a string";
    case ContentKind::Array: return "an array";
    case ContentKind::Object: return "an object";
    }
    return "a value";
}

bool ContentNode::AsBool() const { return J(value).is_boolean() && J(value).get<bool>(); }

int64_t ContentNode::AsInteger() const {
    const auto& j = J(value);
    // Tested first, because the library's integer test is also true for unsigned values. A number
    // above INT64_MAX is held at that limit: 18446744073709551615 becomes 9223372036854775807,
    // where a plain cast would give -1.
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        return u > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(u);
    }
    if (j.is_number_integer()) return j.get<int64_t>();
    if (j.is_number_float()) return static_cast<int64_t>(j.get<double>());
    return 0;
}

double ContentNode::AsNumber() const { return J(value).is_number() ? J(value).get<double>() : 0.0; }

std::string ContentNode::AsString() const { return J(value).is_string() ? J(value).get<std::string>() : std::string(); }

size_t ContentNode::Size() const { return J(value).is_array() || J(value).is_object() ? J(value).size() : 0; }

// Arrays only, although Size also counts an object's members: the library throws for another kind
// or an index past the end.
ContentNode ContentNode::At(size_t index) const { return ContentNode(&J(value).at(index)); }

void ContentNode::ForEachMember(const std::function<void(std::string_view, ContentNode)>& visit) const {
    if (!J(value).is_object()) return;
    for (auto it = J(value).begin(); it != J(value).end(); ++it) visit(it.key(), ContentNode(&it.value()));
}

// An absent member gives nullopt, while one written as null gives a node of kind Null.
std::optional<ContentNode> ContentNode::Member(std::string_view name) const {
    const auto& j = J(value);
    if (!j.is_object()) return std::nullopt;
    auto it = j.find(name);
    if (it == j.end()) return std::nullopt;
    return ContentNode(&*it);
}

} // namespace engine
