// How a surface is drawn: a shader by name and its properties by name ("_BaseColor", "_Color",
// "_MainTex", "_Tex", "_Tex2", "_BlendCubemaps", ...). Materials are shared between renderers
// through std::shared_ptr; a renderer's `material()` makes its own copy first, so that changing one
// object's colour does not repaint every object that shares the material.
//
// Shaders the renderer knows: "Standard" (lit, fogged; "_BaseColor" or "_Color" times "_MainTex"),
// "Unlit" (colour times texture, no light), "Skybox/Blended" (cubemaps "_Tex" and "_Tex2" mixed by
// "_BlendCubemaps", 0 shows "_Tex" and 1 shows "_Tex2"), "Sprite", "Particle" and "Text".
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material {
public:
    static constexpr int OpaqueQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    explicit Material(std::string shader = "Standard", std::string name = "");
    // A copy has the same shader and properties but its own identity.
    Material(const Material& other);
    Material& operator=(const Material& other);

    // A number for a property name, the same for the whole run; faster than the name in hot loops.
    static int PropertyToID(std::string_view name);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Shader() const { return shader; }
    void SetShader(std::string value);

    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }
    bool HasProperty(int id) const;

    void SetColor(std::string_view name, const Color& value) { SetColor(PropertyToID(name), value); }
    void SetColor(int id, const Color& value);
    // The colour, or `fallback` when the material has no such property.
    Color GetColor(std::string_view name, const Color& fallback = Color::White()) const {
        return GetColor(PropertyToID(name), fallback);
    }
    Color GetColor(int id, const Color& fallback = Color::White()) const;

    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name, float fallback = 0.0f) const { return GetFloat(PropertyToID(name), fallback); }
    float GetFloat(int id, float fallback = 0.0f) const;

    void SetVector(std::string_view name, const Vector4& value) { SetVector(PropertyToID(name), value); }
    void SetVector(int id, const Vector4& value);
    Vector4 GetVector(std::string_view name, const Vector4& fallback = Vector4(0)) const {
        return GetVector(PropertyToID(name), fallback);
    }
    Vector4 GetVector(int id, const Vector4& fallback = Vector4(0)) const;

    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { SetTexture(PropertyToID(name), std::move(value)); }
    void SetTexture(int id, std::shared_ptr<Texture> value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(PropertyToID(name)); }
    std::shared_ptr<Texture> GetTexture(int id) const;
    // Texture coordinates are uv * scale + offset; scale (1, 1) and offset (0, 0) until set.
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view name) const;

    // "_BaseColor" when the material has it, else "_Color", else white.
    Color MainColor() const;
    // Writes "_BaseColor", and "_Color" too when the material has that one.
    void SetMainColor(const Color& value);
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(mainTexId); }
    void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture(mainTexId, std::move(value)); }
    Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 MainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

    // Draw order: opaque (2000) first, then the sky, then transparent (3000 and up) back to front.
    int RenderQueue() const { return renderQueue; }
    void SetRenderQueue(int value);
    bool IsTransparent() const { return renderQueue >= 2500; }

    // Unique per material for the whole run; `Version` changes with every edit.
    uint64_t Id() const { return id; }
    uint64_t Version() const { return version; }

    // The names of every property set on this material, in the order they were first set.
    std::vector<std::string> PropertyNames() const;

private:
    enum class Kind { Color, Float, Vector, Texture };
    struct Property {
        int id;
        Kind kind;
        Vector4 value{0};
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    Property* Find(int id);
    const Property* Find(int id) const;
    Property& Slot(int id, Kind kind);

    static inline const int mainTexId = PropertyToID("_MainTex");

    std::string shader;
    std::string name;
    std::vector<Property> properties;
    int renderQueue = OpaqueQueue;
    uint64_t id;
    uint64_t version = 1;
};

} // namespace engine
