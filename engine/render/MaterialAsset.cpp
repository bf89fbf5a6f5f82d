/*
 * Turns authored content into Material objects and the textures they use. A MaterialAsset holds
 * one Material from construction on, and its setters write straight into it, so an edit reaches
 * everyone who shares the pointer. The readers turn content strings into a texture, a checked
 * shader name or an asset's shared material; on bad input they report through the LoadContext and
 * return early.
 */
#include "engine/render/MaterialAsset.h"

#include "engine/render/ModelResources.h"

#include "engine/assets/Resources.h"
#include "engine/render/ImageFile.h"

#include <map>
#include <mutex>

namespace engine {

const std::vector<std::string>& ShaderName::Known() {
    static const std::vector<std::string> names{"Standard", "Unlit", "Skybox/Blended", "Sprite", "Particle", "Text"};
    return names;
}

MaterialAsset::MaterialAsset() : material(std::make_shared<Material>("Standard")) {}

// Const, yet it may name the material: the pointer is const here, not what it points to. A name
// already set is kept.
const std::shared_ptr<Material>& MaterialAsset::SharedMaterial() const {
    // The asset learns its name after its fields are read.
    if (material->Name().empty()) material->SetName(name());
    return material;
}

// A queue other than 2000 set before the sky shader survives this call, and one set afterwards
// replaces the 1000.
void MaterialAsset::SetShader(const ShaderName& value) {
    material->SetShader(value.name);
    // The sky is drawn between opaque and transparent surfaces unless the queue was chosen.
    if (value.name == "Skybox/Blended" && material->RenderQueue() == Material::OpaqueQueue) material->SetRenderQueue(1000);
}

void MaterialAsset::SetColors(const NamedValues<Color>& value) {
    for (const auto& [name, colour] : value.values) material->SetColor(name, colour);
}

void MaterialAsset::SetFloats(const NamedValues<float>& value) {
    for (const auto& [name, number] : value.values) material->SetFloat(name, number);
}

void MaterialAsset::SetVectors(const NamedValues<Vector4>& value) {
    for (const auto& [name, vector] : value.values) material->SetVector(name, vector);
}

void MaterialAsset::SetTextures(const NamedValues<TextureFile>& value) {
    for (const auto& [name, file] : value.values) material->SetTexture(name, file.texture);
}

void ContentReader<TextureFile>::Read(TextureFile& out, ContentNode v, LoadContext& c) {
    out = {};
    if (v.Kind() != ContentKind::String) return detail::WrongKind(c, "a picture's resource path", v);
    const std::string path = v.AsString();
    // Shared by every material that names the file; freed with the last of them. Loads may run
    // on a worker thread.
    static std::mutex guard;
    static std::map<std::string, std::weak_ptr<Texture>> cache;
    // Held through the whole load, so two threads asking for the same new file read it once.
    std::lock_guard lock(guard);
    // The content folder is part of the key, so the same path under another folder is a separate
    // entry.
    const std::string key = Resources::ContentFolder() + "|" + path;
    if (std::shared_ptr<Texture> known = cache[key].lock()) {
        out.texture = std::move(known);
        return;
    }
    std::string error;
    const std::string file = Resources::LocateFile(Resources::ContentFolder(), path, {".png"}, error);
    if (!error.empty()) return c.Error(error);
    // A .png wins over a model at the same path. The model's picture does not enter this cache, so
    // the next request asks ModelResources again.
    if (file.empty() && ModelResources::IsModel(path)) {
        // A model's own picture, for a material that draws that model.
        std::shared_ptr<Model> model = ModelResources::TryLoadModel(path, error);
        if (!model) return c.Error(error);
        if (!model->BaseColorTexture()) return c.Error("model '" + path + "' has no base-colour picture");
        out.texture = model->BaseColorTexture();
        return;
    }
    if (file.empty()) return c.Error("missing picture '" + path + "' (no .png file, nor a model)");
    ImageFile::LoadResult loaded = ImageFile::Load(file);
    if (!loaded.texture) return c.Error(loaded.error);
    loaded.texture->SetName(path);
    // Stored only after a successful load; after a failed one the entry stays empty and the next
    // request tries again.
    cache[key] = loaded.texture;
    out.texture = std::move(loaded.texture);
}

void ContentReader<ShaderName>::Read(ShaderName& out, ContentNode v, LoadContext& c) {
    if (v.Kind() != ContentKind::String) return detail::WrongKind(c, "a shader name", v);
    std::string known;
    for (const std::string& name : ShaderName::Known()) {
        // The match is exact, case included: "standard" is refused, and the error then lists the
        // accepted names.
        if (v.AsString() == name) {
            out.name = name;
            return;
        }
        known += (known.empty() ? "" : ", ") + name;
    }
    c.Error("unknown shader '" + v.AsString() + "' (one of " + known + ")");
}

void ContentReader<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& out, ContentNode v, LoadContext& c) {
    out = nullptr;
    if (v.IsNull()) return;
    if (v.Kind() != ContentKind::String) return detail::WrongKind(c, "a material's resource path", v);
    const std::string path = v.AsString();
    if (path.empty()) return;
    DataAsset* asset = c.LoadData(path);
    if (!asset) return;
    // LoadData hands back the DataAsset base, so this cast is what tells a material from another
    // kind of asset.
    auto* materialAsset = dynamic_cast<MaterialAsset*>(asset);
    if (!materialAsset) return c.Error("'" + path + "' is not a MaterialAsset");
    out = materialAsset->SharedMaterial();
}

} // namespace engine
