/*
 * Stores a material's properties as a short list searched by integer id, with one table for the
 * whole program that turns names into ids. The setters for values and textures go through Slot,
 * which finds or adds the entry and raises the version, while the getters go through Find and fall
 * back when the entry is absent or of an unsuitable kind. Id and version together let others
 * notice a changed material, so any new code that edits one has to raise the version. The name
 * table and the id counter have no locking.
 */
#include "engine/render/Material.h"

#include <string>
#include <unordered_map>

namespace engine {
namespace {

// Ids start at 1, so 0 is never a material's id.
uint64_t NextMaterialId() {
    static uint64_t next = 0;
    return ++next;
}

struct NameTable {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

// Built on first call because Material.h asks for the id of "_MainTex" during static
// initialisation, when a plain global might not exist yet.
NameTable& Names() {
    static NameTable table;
    return table;
}

} // namespace

Material::Material(std::string shaderName, std::string materialName)
    : shader(std::move(shaderName)), name(std::move(materialName)), id(NextMaterialId()) {
    // Queue 1000 is below the 2500 limit of IsTransparent. Only this constructor picks it; the
    // SetShader below leaves the queue alone.
    if (shader == "Skybox/Blended") renderQueue = 1000;
}

// The copy takes a new id and starts again at version 1. Textures are shared with the original,
// not duplicated.
Material::Material(const Material& other)
    : shader(other.shader), name(other.name), properties(other.properties), renderQueue(other.renderQueue),
      id(NextMaterialId()) {}

// Assignment keeps this material's id and raises its own version instead of taking the other's, so
// a holder of the old pair sees a change.
Material& Material::operator=(const Material& other) {
    if (this != &other) {
        shader = other.shader;
        name = other.name;
        properties = other.properties;
        renderQueue = other.renderQueue;
        ++version;
    }
    return *this;
}

int Material::PropertyToID(std::string_view propertyName) {
    NameTable& table = Names();
    std::string key(propertyName);
    auto it = table.ids.find(key);
    if (it != table.ids.end()) return it->second;
    // An id is the name's index in `names`: the first name gets 0, the next 1. PropertyNames
    // relies on this, so names are never removed or reordered.
    const int newId = static_cast<int>(table.names.size());
    table.names.push_back(key);
    table.ids.emplace(std::move(key), newId);
    return newId;
}

void Material::SetShader(std::string value) {
    shader = std::move(value);
    ++version;
}

Material::Property* Material::Find(int propertyId) {
    for (Property& p : properties)
        if (p.id == propertyId) return &p;
    return nullptr;
}

const Material::Property* Material::Find(int propertyId) const {
    for (const Property& p : properties)
        if (p.id == propertyId) return &p;
    return nullptr;
}

// An existing entry changes kind but keeps its other fields, so a texture's scale and offset
// survive a new texture. The reference is good only until the next property is added, which may
// move the vector's storage.
Material::Property& Material::Slot(int propertyId, Kind kind) {
    ++version;
    if (Property* p = Find(propertyId)) {
        p->kind = kind;
        return *p;
    }
    properties.push_back({propertyId, kind});
    return properties.back();
}

bool Material::HasProperty(int propertyId) const { return Find(propertyId) != nullptr; }

void Material::SetColor(int propertyId, const Color& value) {
    Slot(propertyId, Kind::Color).value = {value.r, value.g, value.b, value.a};
}

Color Material::GetColor(int propertyId, const Color& fallback) const {
    const Property* p = Find(propertyId);
    // Colour, float and vector share the same four numbers and can be read as one another: a float
    // of 0.5 read as a colour gives (0.5, 0, 0, 0).
    if (!p || p->kind == Kind::Texture) return fallback;
    return {p->value.x, p->value.y, p->value.z, p->value.w};
}

void Material::SetFloat(int propertyId, float value) { Slot(propertyId, Kind::Float).value = Vector4(value, 0, 0, 0); }

float Material::GetFloat(int propertyId, float fallback) const {
    const Property* p = Find(propertyId);
    return p && p->kind != Kind::Texture ? p->value.x : fallback;
}

void Material::SetVector(int propertyId, const Vector4& value) { Slot(propertyId, Kind::Vector).value = value; }

Vector4 Material::GetVector(int propertyId, const Vector4& fallback) const {
    const Property* p = Find(propertyId);
    return p && p->kind != Kind::Texture ? p->value : fallback;
}

void Material::SetTexture(int propertyId, std::shared_ptr<Texture> value) {
    Slot(propertyId, Kind::Texture).texture = std::move(value);
}

std::shared_ptr<Texture> Material::GetTexture(int propertyId) const {
    const Property* p = Find(propertyId);
    return p && p->kind == Kind::Texture ? p->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view propertyName, const Vector2& offset) {
    const int pid = PropertyToID(propertyName);
    Property* p = Find(pid);
    // Scale or offset may be set before the texture; the new entry then holds a null texture, and
    // HasProperty already reports it.
    if (!p) p = &Slot(pid, Kind::Texture);
    p->offset = offset;
    ++version;
}

Vector2 Material::GetTextureOffset(std::string_view propertyName) const {
    const Property* p = Find(PropertyToID(propertyName));
    return p ? p->offset : Vector2(0, 0);
}

void Material::SetTextureScale(std::string_view propertyName, const Vector2& scale) {
    const int pid = PropertyToID(propertyName);
    Property* p = Find(pid);
    if (!p) p = &Slot(pid, Kind::Texture);
    p->scale = scale;
    ++version;
}

Vector2 Material::GetTextureScale(std::string_view propertyName) const {
    const Property* p = Find(PropertyToID(propertyName));
    return p ? p->scale : Vector2(1, 1);
}

Color Material::MainColor() const {
    static const int baseColor = PropertyToID("_BaseColor");
    static const int color = PropertyToID("_Color");
    if (HasProperty(baseColor)) return GetColor(baseColor);
    return GetColor(color);
}

void Material::SetMainColor(const Color& value) {
    // Function statics save hashing both names on every call.
    static const int baseColor = PropertyToID("_BaseColor");
    static const int color = PropertyToID("_Color");
    SetColor(baseColor, value);
    if (HasProperty(color)) SetColor(color, value);
}

void Material::SetRenderQueue(int value) {
    renderQueue = value;
    ++version;
}

std::vector<std::string> Material::PropertyNames() const {
    std::vector<std::string> out;
    for (const Property& p : properties) out.push_back(Names().names[static_cast<size_t>(p.id)]);
    return out;
}

} // namespace engine
