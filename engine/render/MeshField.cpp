/*
 * Turns a content string into a mesh pointer: text with a slash goes to ModelResources, and other
 * text is matched exactly against the built-in names.
 */
#include "engine/render/MeshField.h"

#include "engine/render/ModelResources.h"

#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<const char*, PrimitiveType> primitiveNames[] = {
    {"Box", PrimitiveType::Box},           {"Cube", PrimitiveType::Box},   {"Sphere", PrimitiveType::Sphere},
    {"Capsule", PrimitiveType::Capsule},   {"Cylinder", PrimitiveType::Cylinder},
    {"Cone", PrimitiveType::Cone},         {"Plane", PrimitiveType::Plane}, {"Wedge", PrimitiveType::Wedge},
};

} // namespace

void ContentReader<std::shared_ptr<Mesh>>::Read(std::shared_ptr<Mesh>& out, ContentNode v, LoadContext& c) {
    // Cleared first, so null, empty text and failures leave the field without a mesh instead of
    // with its earlier one.
    out = nullptr;
    if (v.IsNull()) return;
    if (v.Kind() != ContentKind::String) return detail::WrongKind(c, "a built-in mesh name or a model's resource path", v);
    const std::string text = v.AsString();
    if (text.empty()) return;
    if (text.find('/') != std::string::npos) {
        std::string error;
        out = ModelResources::TryLoadMesh(text, error);
        if (!out) c.Error(error);
        return;
    }
    std::string known;
    for (const auto& [name, type] : primitiveNames) {
        if (text == name) {
            out = Mesh::Primitive(type);
            return;
        }
        // Gathers the names passed over, so that after a full miss the message can list them all.
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    c.Error("unknown mesh '" + text + "' (one of " + known + ", or a model such as \"Models/Coin\")");
}

} // namespace engine
