// A material authored as content ("Materials/Grass"): a shader, its main colour, named colours,
// numbers and textures, and the render queue. Every renderer that names the asset shares its one Material, and
// a renderer field of type `std::shared_ptr<Material>` reads such a path (include this header where
// one is described).
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Properties by name, written as a JSON object: { "_EmissionColor": "#FFFFFF", ... }.
template <class V>
struct NamedValues {
    std::vector<std::pair<std::string, V>> values;
};

// A picture file under the content folder by resource path ("Textures/Detail/Wood"), read when
// the asset loads; the same file is read once and shared. A model's path ("Models/Crate") gives
// that model's base-colour picture.
struct TextureFile {
    std::shared_ptr<Texture> texture;
};

// A shader the renderer knows, by name ("Standard", "Unlit", ...).
struct ShaderName {
    std::string name;
    static const std::vector<std::string>& Known();
};

class MaterialAsset : public DataAsset {
public:
    MaterialAsset();

    // The material renderers share, named after the asset.
    const std::shared_ptr<Material>& SharedMaterial() const;

    ShaderName Shader() const { return {material->Shader()}; }
    void SetShader(const ShaderName& value);
    Color MainColor() const { return material->MainColor(); }
    void SetMainColor(const Color& value) { material->SetMainColor(value); }
    NamedValues<Color> Colors() const { return {}; }
    void SetColors(const NamedValues<Color>& value);
    NamedValues<float> Floats() const { return {}; }
    void SetFloats(const NamedValues<float>& value);
    NamedValues<Vector4> Vectors() const { return {}; }
    void SetVectors(const NamedValues<Vector4>& value);
    // Textures by property name: { "_DetailTex": "Textures/Detail/Wood" }.
    NamedValues<TextureFile> Textures() const { return {}; }
    void SetTextures(const NamedValues<TextureFile>& value);
    int RenderQueue() const { return material->RenderQueue(); }
    void SetRenderQueue(int value) { material->SetRenderQueue(value); }

    static void Describe(FieldList& f) {
        f.property("shader", &MaterialAsset::Shader, &MaterialAsset::SetShader)
            .property("color", &MaterialAsset::MainColor, &MaterialAsset::SetMainColor)
            .property("colors", &MaterialAsset::Colors, &MaterialAsset::SetColors)
            .property("floats", &MaterialAsset::Floats, &MaterialAsset::SetFloats)
            .property("vectors", &MaterialAsset::Vectors, &MaterialAsset::SetVectors)
            .property("textures", &MaterialAsset::Textures, &MaterialAsset::SetTextures)
            .property("renderQueue", &MaterialAsset::RenderQueue, &MaterialAsset::SetRenderQueue).Range(0, 5000);
    }

private:
    std::shared_ptr<Material> material;
};

template <class V>
struct ContentReader<NamedValues<V>> {
    static void Read(NamedValues<V>& out, ContentNode v, LoadContext& c) {
        if (v.Kind() != ContentKind::Object) return detail::WrongKind(c, "an object of property names", v);
        v.ForEachMember([&](std::string_view name, ContentNode value) {
            LoadContext::Scope at(c, name);
            V read{};
            const size_t errorsBefore = c.Errors().size();
            ContentReader<V>::Read(read, value, c);
            if (c.Errors().size() == errorsBefore) out.values.emplace_back(std::string(name), read);
        });
    }
};

template <>
struct ContentReader<TextureFile> {
    static void Read(TextureFile& out, ContentNode v, LoadContext& c);
};

template <>
struct ContentReader<ShaderName> {
    static void Read(ShaderName& out, ContentNode v, LoadContext& c);
};

// "Materials/Grass": the shared material of that MaterialAsset; null or "" for the default one.
template <>
struct ContentReader<std::shared_ptr<Material>> {
    static void Read(std::shared_ptr<Material>& out, ContentNode v, LoadContext& c);
};

ENGINE_SERIALIZABLE(MaterialAsset);

} // namespace engine
