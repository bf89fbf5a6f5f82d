/*
 * Keeps one GPU copy for each mesh or texture asked for, found by the source's Id and uploaded
 * again when its version differs from the one recorded. Copies hold only weak pointers, so they
 * don't keep sources alive; Sweep walks both maps and frees the copies whose source has expired.
 * Each method may call GL and needs the context current.
 */
#include "engine/render/GpuCache.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

using namespace gl;

// A new entry has version 0, so the first upload relies on the mesh's own version being something
// else. The returned reference survives later insertions into the map, but not a Sweep that erases
// the entry, nor Release.
GpuMesh& GpuCache::MeshFor(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& gpu = meshes[mesh->Id()];
    if (gpu.version != mesh->Version()) {
        // Sized, not cleared: a mesh remade at the same size every frame is written over in place.
        vertexScratch.resize(mesh->Data().vertices.size() * GpuMesh::VertexFloats);
        WriteVertices(vertexScratch.data(), mesh->Data(), nullptr);
        gpu.Upload(vertexScratch, mesh->Data().indices);
        gpu.version = mesh->Version();
        gpu.source = mesh;
    }
    return gpu;
}

GLuint GpuCache::TextureFor(const std::shared_ptr<Texture>& texture) {
    GpuTexture& gpu = textures[texture->Id()];
    // The id is tested too, so a new entry is uploaded whatever version its texture has.
    if (gpu.id && gpu.version == texture->Version()) return gpu.id;
    if (!gpu.id) GenTextures(1, &gpu.id);
    const bool cube = texture->Kind() == TextureKind::Cubemap;
    const GLenum target = cube ? TEXTURE_CUBE_MAP : TEXTURE_2D;
    BindTexture(target, gpu.id);
    PixelStorei(UNPACK_ALIGNMENT, 1);
    const int w = texture->Width(), h = texture->Height();
    if (cube) {
        for (int f = 0; f < Texture::FaceCount; ++f)
            TexImage2D(TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(f), 0, static_cast<GLint>(RGBA8), w, h, 0, RGBA,
                       UNSIGNED_BYTE, texture->Pixels(f).data());
    } else {
        // Rows go up bottom-first so that v = 0 is the bottom of the image, as meshes expect.
        const auto& src = texture->Pixels();
        std::vector<uint8_t> flipped(src.size());
        const size_t row = static_cast<size_t>(w) * 4;
        // Row y of the copy comes from row h - 1 - y: with h = 4, row 0 takes source row 3.
        for (int y = 0; y < h; ++y)
            std::copy_n(src.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(h - 1 - y) * row), row,
                        flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
        TexImage2D(TEXTURE_2D, 0, static_cast<GLint>(RGBA8), w, h, 0, RGBA, UNSIGNED_BYTE, flipped.data());
    }
    const bool point = texture->Filter() == FilterMode::Point;
    // Uploading replaces level 0 only, so the smaller levels are built again each time; the
    // minifying filter below counts on them.
    const bool mip = !cube && !point;
    if (mip) GenerateMipmap(TEXTURE_2D);
    TexParameteri(target, TEXTURE_MIN_FILTER, static_cast<GLint>(point ? NEAREST : mip ? LINEAR_MIPMAP_LINEAR : LINEAR));
    TexParameteri(target, TEXTURE_MAG_FILTER, static_cast<GLint>(point ? NEAREST : LINEAR));
    // Cubemaps are clamped even when set to repeat, which keeps opposite edges of a face from
    // blending.
    const GLint wrap = static_cast<GLint>(texture->Wrap() == WrapMode::Repeat && !cube ? REPEAT : CLAMP_TO_EDGE);
    TexParameteri(target, TEXTURE_WRAP_S, wrap);
    TexParameteri(target, TEXTURE_WRAP_T, wrap);
    if (cube) TexParameteri(target, TEXTURE_WRAP_R, wrap);
    gpu.version = texture->Version();
    gpu.source = texture;
    return gpu.id;
}

void GpuCache::Sweep() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.source.expired()) {
            it->second.Release();
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.source.expired()) {
            DeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Empties the cache but leaves it usable: the next request uploads afresh.
void GpuCache::Release() {
    for (auto& [id, m] : meshes) m.Release();
    for (auto& [id, t] : textures) DeleteTextures(1, &t.id);
    meshes.clear();
    textures.clear();
}

} // namespace engine
