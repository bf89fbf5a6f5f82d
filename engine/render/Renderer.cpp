#include "engine/render/Renderer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/profile/Profiler.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Font.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"
#include "engine/render/SkyCubemap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <glm/gtc/type_ptr.hpp>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <unordered_map>

namespace engine {

using namespace gl;

namespace {

Renderer* current = nullptr;

struct Program {
    GLuint id = 0;
    std::unordered_map<const char*, GLint> locations;
    GLint operator[](const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        const GLint loc = GetUniformLocation(id, name);
        locations.emplace(name, loc);
        return loc;
    }
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    uint64_t version = 0;
    std::weak_ptr<Mesh> source;
};

struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    std::weak_ptr<Texture> source;
};

struct SpriteVertex {
    float x, y, z, u, v;
    uint8_t r, g, b, a;
};

struct Batch {
    std::shared_ptr<Material> material;
    bool shadows = true;
    std::vector<MeshRenderer*> members; // a member that left is null until the next gather ends
    bool dirty = true;
    bool holes = false;
    GpuMesh gpu;
    Bounds bounds;
};

using BatchKey = std::pair<uint64_t, bool>;

struct Track {
    int instanceId = 0;
    uint64_t worldVersion = 0;
    uint64_t meshId = 0, meshVersion = 0, materialId = 0;
    bool shadows = true;
    bool transparent = false;
    int still = 0;
    bool batched = false;
    BatchKey key{};
    size_t memberSlot = 0; // in its batch's members
    uint64_t frameSeen = 0;
};

struct DrawItem {
    MeshRenderer* renderer;
    Material* material;
    Mesh* mesh;
    float distance;
};

// A run of camera-facing or flat quads that share one texture, sorted with the others by distance.
struct QuadGroup {
    Texture* texture;
    float distance;
    int order;
    size_t first, count; // in quads
};

uint8_t ToByte(float v) { return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }

void DeleteMesh(GpuMesh& m) {
    if (m.vao) DeleteVertexArrays(1, &m.vao);
    if (m.vbo) DeleteBuffers(1, &m.vbo);
    if (m.ibo) DeleteBuffers(1, &m.ibo);
    m = GpuMesh{};
}

// Interleaved position, normal, uv.
void UploadMesh(GpuMesh& gpu, const std::vector<float>& vertices, const std::vector<uint32_t>& indices) {
    if (!gpu.vao) {
        GenVertexArrays(1, &gpu.vao);
        GenBuffers(1, &gpu.vbo);
        GenBuffers(1, &gpu.ibo);
    }
    BindVertexArray(gpu.vao);
    BindBuffer(ARRAY_BUFFER, gpu.vbo);
    BufferData(ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), STATIC_DRAW);
    BindBuffer(ELEMENT_ARRAY_BUFFER, gpu.ibo);
    BufferData(ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), STATIC_DRAW);
    constexpr GLsizei stride = 8 * sizeof(float);
    EnableVertexAttribArray(0);
    VertexAttribPointer(0, 3, FLOAT, FALSE_, stride, reinterpret_cast<const void*>(0));
    EnableVertexAttribArray(1);
    VertexAttribPointer(1, 3, FLOAT, FALSE_, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    EnableVertexAttribArray(2);
    VertexAttribPointer(2, 2, FLOAT, FALSE_, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    BindVertexArray(0);
    gpu.count = static_cast<GLsizei>(indices.size());
}

void AppendVertices(std::vector<float>& out, const MeshData& data, const Matrix4* model) {
    const glm::mat3 normalMat = model ? glm::transpose(glm::inverse(glm::mat3(*model))) : glm::mat3(1.0f);
    for (size_t i = 0; i < data.vertices.size(); ++i) {
        Vector3 p = data.vertices[i];
        Vector3 n = i < data.normals.size() ? data.normals[i] : Vector3(0, 1, 0);
        const Vector2 uv = i < data.uv.size() ? data.uv[i] : Vector2(0);
        if (model) {
            p = Vector3(*model * Vector4(p, 1.0f));
            n = math::Normalized(normalMat * n);
        }
        out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
}

// The six planes of the view volume, pointing inward, for box culling.
struct Frustum {
    std::array<Vector4, 6> planes;
    explicit Frustum(const Matrix4& vp) {
        const glm::mat4 m = glm::transpose(vp);
        planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    }
    bool Visible(const Bounds& b) const {
        for (const Vector4& p : planes) {
            const Vector3 positive{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z};
            if (p.x * positive.x + p.y * positive.y + p.z * positive.z + p.w < 0) return false;
        }
        return true;
    }
};

} // namespace

struct Renderer::Impl {
    bool gles;
    bool ready = false;
    bool present = true;
    bool overlay = false;
    int width = 720, height = 1280;
    GLuint fbo = 0, colorTex = 0, depthRb = 0;
    int fboWidth = 0, fboHeight = 0;

    Program lit, sky, sprite;
    GpuMesh skyCube;
    GLuint spriteVao = 0, spriteVbo = 0, spriteIbo = 0;
    size_t spriteIndexQuads = 0;

    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    std::map<BatchKey, Batch> batches;
    std::unordered_map<MeshRenderer*, Track> tracks;
    uint64_t frame = 0;

    std::shared_ptr<Texture> white, dot, defaultSky;
    RenderStats stats;
    float fpsClock = 0;
    int fpsFrames = 0;

    struct Pass {
        int id, order;
        ScreenPass pass;
    };
    std::vector<Pass> screenPasses;
    int nextPassId = 0;
    bool inScreenPass = false;

    std::vector<DrawItem> opaque, transparent;
    std::vector<SpriteVertex> quadVertices;
    std::vector<SpriteVertex> screenVertices; // kept between screen draws for its storage
    std::vector<QuadGroup> groups;

    explicit Impl(bool es) : gles(es) {}

    std::string Header() const {
        return gles ? "#version 300 es\nprecision highp float;\nprecision mediump int;\n" : "#version 330 core\n";
    }

    bool Compile(Program& program, const char* vertex, const char* fragment, std::string& error) {
        auto stage = [&](GLenum type, const char* body) -> GLuint {
            const std::string source = Header() + body;
            const char* text = source.c_str();
            const GLuint s = CreateShader(type);
            ShaderSource(s, 1, &text, nullptr);
            CompileShader(s);
            GLint ok = 0;
            GetShaderiv(s, COMPILE_STATUS, &ok);
            if (!ok) {
                char log[2048] = {};
                GetShaderInfoLog(s, sizeof log, nullptr, log);
                error = std::string("shader did not compile: ") + log;
                DeleteShader(s);
                return 0;
            }
            return s;
        };
        const GLuint vs = stage(VERTEX_SHADER, vertex);
        if (!vs) return false;
        const GLuint fs = stage(FRAGMENT_SHADER, fragment);
        if (!fs) {
            DeleteShader(vs);
            return false;
        }
        program.id = CreateProgram();
        AttachShader(program.id, vs);
        AttachShader(program.id, fs);
        BindAttribLocation(program.id, 0, "aPos");
        BindAttribLocation(program.id, 1, "aNormal");
        BindAttribLocation(program.id, 2, "aUv");
        BindAttribLocation(program.id, 3, "aColor");
        LinkProgram(program.id);
        DeleteShader(vs);
        DeleteShader(fs);
        GLint ok = 0;
        GetProgramiv(program.id, LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            GetProgramInfoLog(program.id, sizeof log, nullptr, log);
            error = std::string("shader did not link: ") + log;
            return false;
        }
        return true;
    }

    bool EnsureTarget() {
        if (fbo && fboWidth == width && fboHeight == height) return true;
        if (fbo) {
            DeleteFramebuffers(1, &fbo);
            DeleteTextures(1, &colorTex);
            DeleteRenderbuffers(1, &depthRb);
        }
        GenFramebuffers(1, &fbo);
        BindFramebuffer(FRAMEBUFFER, fbo);
        GenTextures(1, &colorTex);
        BindTexture(TEXTURE_2D, colorTex);
        TexImage2D(TEXTURE_2D, 0, static_cast<GLint>(RGBA8), width, height, 0, RGBA, UNSIGNED_BYTE, nullptr);
        TexParameteri(TEXTURE_2D, TEXTURE_MIN_FILTER, static_cast<GLint>(LINEAR));
        TexParameteri(TEXTURE_2D, TEXTURE_MAG_FILTER, static_cast<GLint>(LINEAR));
        FramebufferTexture2D(FRAMEBUFFER, COLOR_ATTACHMENT0, TEXTURE_2D, colorTex, 0);
        GenRenderbuffers(1, &depthRb);
        BindRenderbuffer(RENDERBUFFER, depthRb);
        RenderbufferStorage(RENDERBUFFER, DEPTH_COMPONENT24, width, height);
        FramebufferRenderbuffer(FRAMEBUFFER, DEPTH_ATTACHMENT, RENDERBUFFER, depthRb);
        const bool complete = CheckFramebufferStatus(FRAMEBUFFER) == FRAMEBUFFER_COMPLETE;
        fboWidth = width;
        fboHeight = height;
        if (!complete) Log::Error("Renderer: the offscreen picture could not be made");
        return complete;
    }

    GpuMesh& MeshFor(const std::shared_ptr<Mesh>& mesh) {
        GpuMesh& gpu = meshes[mesh->Id()];
        if (gpu.version != mesh->Version()) {
            std::vector<float> vertices;
            AppendVertices(vertices, mesh->Data(), nullptr);
            UploadMesh(gpu, vertices, mesh->Data().indices);
            gpu.version = mesh->Version();
            gpu.source = mesh;
        }
        return gpu;
    }

    GLuint TextureFor(const std::shared_ptr<Texture>& texture) {
        GpuTexture& gpu = textures[texture->Id()];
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
            for (int y = 0; y < h; ++y)
                std::copy_n(src.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(h - 1 - y) * row), row,
                            flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
            TexImage2D(TEXTURE_2D, 0, static_cast<GLint>(RGBA8), w, h, 0, RGBA, UNSIGNED_BYTE, flipped.data());
        }
        const bool point = texture->Filter() == FilterMode::Point;
        const bool mip = !cube && !point;
        if (mip) GenerateMipmap(TEXTURE_2D);
        TexParameteri(target, TEXTURE_MIN_FILTER, static_cast<GLint>(point ? NEAREST : mip ? LINEAR_MIPMAP_LINEAR : LINEAR));
        TexParameteri(target, TEXTURE_MAG_FILTER, static_cast<GLint>(point ? NEAREST : LINEAR));
        const GLint wrap = static_cast<GLint>(texture->Wrap() == WrapMode::Repeat && !cube ? REPEAT : CLAMP_TO_EDGE);
        TexParameteri(target, TEXTURE_WRAP_S, wrap);
        TexParameteri(target, TEXTURE_WRAP_T, wrap);
        if (cube) TexParameteri(target, TEXTURE_WRAP_R, wrap);
        gpu.version = texture->Version();
        gpu.source = texture;
        return gpu.id;
    }

    void Sweep() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.source.expired()) {
                DeleteMesh(it->second);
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

    void Draw(GLsizei indexCount) {
        DrawElements(TRIANGLES, indexCount, UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += indexCount / 3;
    }

    void RemoveFromBatch(MeshRenderer* r, Track& t) {
        if (!t.batched) return;
        auto it = batches.find(t.key);
        // A hole, closed once per gather: a land of N pieces leaves in N steps, not N squared.
        if (it != batches.end() && t.memberSlot < it->second.members.size() && it->second.members[t.memberSlot] == r) {
            it->second.members[t.memberSlot] = nullptr;
            it->second.holes = true;
            it->second.dirty = true;
        }
        t.batched = false;
    }

    // Sorts this frame's mesh renderers into static batches and per-renderer draws.
    void Gather(const Vector3& cameraPos) {
        ++frame;
        opaque.clear();
        transparent.clear();
        const std::shared_ptr<Material> fallback = DefaultMaterial();
        for (MeshRenderer* r : MeshRenderer::All()) {
            const std::shared_ptr<Mesh> mesh = r->SharedMesh();
            if (!mesh || mesh->Data().indices.empty()) continue;
            const std::shared_ptr<Material>& material = r->sharedMaterial() ? r->sharedMaterial() : fallback;
            auto [it, inserted] = tracks.try_emplace(r);
            Track& t = it->second;
            if (!inserted && t.instanceId != r->GetInstanceID()) {
                RemoveFromBatch(r, t);
                inserted = true;
            }
            const uint64_t wv = r->transform().WorldVersion();
            const bool changed = inserted || t.worldVersion != wv || t.meshId != mesh->Id() || t.meshVersion != mesh->Version() ||
                                 t.materialId != material->Id() || t.shadows != r->ReceiveShadows() ||
                                 t.transparent != material->IsTransparent();
            if (changed) {
                RemoveFromBatch(r, t);
                // Something seen for the first time (a land just placed) is taken as still until it
                // moves, so a new land is batched from its first frame.
                t = Track{r->GetInstanceID(), wv, mesh->Id(), mesh->Version(), material->Id(), r->ReceiveShadows(),
                          material->IsTransparent(), inserted ? SettleFrames : 0};
            } else {
                ++t.still;
            }
            t.frameSeen = frame;
            if (!t.batched && !t.transparent && t.still >= SettleFrames) {
                t.key = {material->Id(), t.shadows};
                Batch& b = batches[t.key];
                if (!b.material) {
                    b.material = material;
                    b.shadows = t.shadows;
                }
                t.memberSlot = b.members.size();
                b.members.push_back(r);
                b.dirty = true;
                t.batched = true;
            }
            if (t.batched) continue;
            const float distance = math::Distance(r->WorldBounds().Center(), cameraPos);
            (t.transparent ? transparent : opaque).push_back({r, material.get(), mesh.get(), distance});
        }
        for (auto it = tracks.begin(); it != tracks.end();) {
            if (it->second.frameSeen != frame) {
                RemoveFromBatch(it->first, it->second);
                it = tracks.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = batches.begin(); it != batches.end();) {
            Batch& b = it->second;
            if (b.holes) CloseHoles(b);
            if (b.members.empty()) {
                DeleteMesh(b.gpu);
                it = batches.erase(it);
                continue;
            }
            if (b.dirty) Rebuild(b);
            ++it;
        }
        std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) { return a.material < b.material; });
        std::sort(transparent.begin(), transparent.end(),
                  [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    }

    void CloseHoles(Batch& b) {
        size_t kept = 0;
        for (MeshRenderer* m : b.members) {
            if (!m) continue;
            if (auto tr = tracks.find(m); tr != tracks.end()) tr->second.memberSlot = kept;
            b.members[kept++] = m;
        }
        b.members.resize(kept);
        b.holes = false;
    }

    void Rebuild(Batch& b) {
        std::vector<float> vertices;
        std::vector<uint32_t> indices;
        bool first = true;
        for (MeshRenderer* r : b.members) {
            const std::shared_ptr<Mesh> mesh = r->SharedMesh();
            if (!mesh) continue;
            const uint32_t base = static_cast<uint32_t>(vertices.size() / 8);
            const Matrix4& model = r->transform().LocalToWorldMatrix();
            AppendVertices(vertices, mesh->Data(), &model);
            for (uint32_t i : mesh->Data().indices) indices.push_back(base + i);
            const Bounds wb = r->WorldBounds();
            if (first) b.bounds = wb;
            else b.bounds.Encapsulate(wb);
            first = false;
        }
        UploadMesh(b.gpu, vertices, indices);
        b.dirty = false;
    }

    void SetMaterial(const Material& m) {
        static const int mainTex = Material::PropertyToID("_MainTex");
        const Color c = m.MainColor();
        Uniform4f(lit["uColor"], c.r, c.g, c.b, c.a);
        const Vector2 scale = m.GetTextureScale("_MainTex"), offset = m.GetTextureOffset("_MainTex");
        Uniform4f(lit["uMainST"], scale.x, scale.y, offset.x, offset.y);
        Uniform1f(lit["uUnlit"], m.Shader() == "Unlit" ? 1.0f : 0.0f);
        std::shared_ptr<Texture> tex = m.GetTexture(mainTex);
        if (!tex || tex->Kind() != TextureKind::Texture2D) tex = white;
        ActiveTexture(TEXTURE0);
        BindTexture(TEXTURE_2D, TextureFor(tex));
    }

    void SetModel(const Matrix4& model) {
        const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(model)));
        UniformMatrix4fv(lit["uModel"], 1, FALSE_, glm::value_ptr(model));
        UniformMatrix3fv(lit["uNormalMat"], 1, FALSE_, glm::value_ptr(normalMat));
    }

    void SetupLit(const Matrix4& viewProj, const Vector3& cameraPos) {
        UseProgram(lit.id);
        UniformMatrix4fv(lit["uViewProj"], 1, FALSE_, glm::value_ptr(viewProj));
        Uniform1i(lit["uMainTex"], 0);
        Vector3 lightDir = math::Normalized({0.35f, -1.0f, 0.45f});
        Color lightColor{0, 0, 0, 1};
        if (Light* sun = Light::Sun()) {
            lightDir = math::Normalized(sun->Direction());
            const Color c = sun->LightColor();
            lightColor = {c.r * sun->Intensity(), c.g * sun->Intensity(), c.b * sun->Intensity(), 1};
        }
        Uniform3f(lit["uLightDir"], lightDir.x, lightDir.y, lightDir.z);
        Uniform3f(lit["uLightColor"], lightColor.r, lightColor.g, lightColor.b);
        const Color sky = RenderSettings::AmbientSkyColor(), ground = RenderSettings::AmbientGroundColor();
        Uniform3f(lit["uAmbientSky"], sky.r, sky.g, sky.b);
        Uniform3f(lit["uAmbientGround"], ground.r, ground.g, ground.b);
        Uniform3f(lit["uCameraPos"], cameraPos.x, cameraPos.y, cameraPos.z);
        const Color fog = RenderSettings::FogColor();
        Uniform3f(lit["uFogColor"], fog.r, fog.g, fog.b);
        Uniform3f(lit["uFog"], RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance(), RenderSettings::Fog() ? 1.0f : 0.0f);

        std::array<Vector4, 4> groundPoints{}, info{};
        int count = 0;
        for (DropShadow* s : DropShadow::All()) {
            if (count == 4) break;
            Vector3 hit;
            if (!s->FindGround(hit)) continue;
            const Vector3 pos = s->transform().Position();
            const float strength = s->StrengthAt(std::max(0.0f, pos.y - hit.y));
            if (strength <= 0) continue;
            groundPoints[static_cast<size_t>(count)] = {hit, std::max(0.01f, s->Radius())};
            info[static_cast<size_t>(count)] = {strength, pos.y + s->ProbeHeight(), 0, 0};
            ++count;
        }
        Uniform1i(lit["uShadowCount"], count);
        Uniform4fv(lit["uShadowGround"], 4, glm::value_ptr(groundPoints[0]));
        Uniform4fv(lit["uShadowInfo"], 4, glm::value_ptr(info[0]));
    }

    void DrawMeshes(const Matrix4& viewProj, const Vector3& cameraPos) {
        const Frustum frustum(viewProj);
        SetupLit(viewProj, cameraPos);
        Enable(DEPTH_TEST);
        DepthFunc(LESS);
        DepthMask(TRUE_);
        Enable(CULL_FACE);
        CullFace(BACK);
        FrontFace(CW);
        Disable(BLEND);

        SetModel(Matrix4(1.0f));
        for (auto& [key, b] : batches) {
            stats.batchedRenderers += static_cast<int>(b.members.size());
            if (!frustum.Visible(b.bounds)) continue;
            SetMaterial(*b.material);
            Uniform1f(lit["uReceiveShadows"], b.shadows ? 1.0f : 0.0f);
            BindVertexArray(b.gpu.vao);
            Draw(b.gpu.count);
        }
        stats.staticBatches = static_cast<int>(batches.size());
        stats.individualRenderers = static_cast<int>(opaque.size() + transparent.size());
        const Material* bound = nullptr;
        for (const DrawItem& item : opaque) {
            if (!frustum.Visible(item.renderer->WorldBounds())) continue;
            if (item.material != bound) {
                SetMaterial(*item.material);
                bound = item.material;
            }
            DrawOne(item);
        }
        if (!transparent.empty()) {
            Enable(BLEND);
            BlendFunc(SRC_ALPHA, ONE_MINUS_SRC_ALPHA);
            DepthMask(FALSE_);
            for (const DrawItem& item : transparent) {
                if (!frustum.Visible(item.renderer->WorldBounds())) continue;
                SetMaterial(*item.material);
                DrawOne(item);
            }
            DepthMask(TRUE_);
            Disable(BLEND);
        }
        BindVertexArray(0);
    }

    void DrawOne(const DrawItem& item) {
        Uniform1f(lit["uReceiveShadows"], item.renderer->ReceiveShadows() ? 1.0f : 0.0f);
        SetModel(item.renderer->transform().LocalToWorldMatrix());
        const std::shared_ptr<Mesh> mesh = item.renderer->SharedMesh();
        GpuMesh& gpu = MeshFor(mesh);
        BindVertexArray(gpu.vao);
        Draw(gpu.count);
    }

    void DrawSky(const Camera& camera, float aspect) {
        const std::shared_ptr<Material>& material = RenderSettings::Skybox();
        if (!material) return;
        static const int tex = Material::PropertyToID("_Tex"), tex2 = Material::PropertyToID("_Tex2"),
                         blend = Material::PropertyToID("_BlendCubemaps"), tint = Material::PropertyToID("_Tint");
        auto cube = [&](int id) {
            std::shared_ptr<Texture> t = material->GetTexture(id);
            return t && t->Kind() == TextureKind::Cubemap ? t : defaultSky;
        };
        UseProgram(sky.id);
        Matrix4 viewRot = camera.ViewMatrix();
        viewRot[3] = Vector4(0, 0, 0, 1);
        const Matrix4 vp = camera.ProjectionMatrix(aspect) * viewRot;
        UniformMatrix4fv(sky["uViewRotProj"], 1, FALSE_, glm::value_ptr(vp));
        ActiveTexture(TEXTURE0);
        BindTexture(TEXTURE_CUBE_MAP, TextureFor(cube(tex)));
        ActiveTexture(TEXTURE0 + 1);
        BindTexture(TEXTURE_CUBE_MAP, TextureFor(cube(tex2)));
        ActiveTexture(TEXTURE0);
        Uniform1i(sky["uTex"], 0);
        Uniform1i(sky["uTex2"], 1);
        Uniform1f(sky["uBlend"], material->GetFloat(blend, 0.0f));
        const Color t = material->GetColor(tint, Color::White());
        Uniform4f(sky["uTint"], t.r, t.g, t.b, t.a);
        Enable(DEPTH_TEST);
        DepthFunc(LEQUAL);
        DepthMask(FALSE_);
        Disable(CULL_FACE);
        BindVertexArray(skyCube.vao);
        Draw(skyCube.count);
        BindVertexArray(0);
        DepthMask(TRUE_);
        DepthFunc(LESS);
    }

    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector4& uv, const Color& color) {
        const uint8_t r = ToByte(color.r), g = ToByte(color.g), bl = ToByte(color.b), al = ToByte(color.a);
        // a bottom-left, b bottom-right, c top-right, d top-left; uv = (u0, v0, u1, v1) bottom-left to top-right.
        quadVertices.push_back({a.x, a.y, a.z, uv.x, uv.y, r, g, bl, al});
        quadVertices.push_back({b.x, b.y, b.z, uv.z, uv.y, r, g, bl, al});
        quadVertices.push_back({c.x, c.y, c.z, uv.z, uv.w, r, g, bl, al});
        quadVertices.push_back({d.x, d.y, d.z, uv.x, uv.w, r, g, bl, al});
    }

    void BeginGroup(Texture* texture, float distance, int order) {
        groups.push_back({texture, distance, order, quadVertices.size() / 4, 0});
    }
    void EndGroup() {
        QuadGroup& g = groups.back();
        g.count = quadVertices.size() / 4 - g.first;
        if (g.count == 0) groups.pop_back();
    }

    void GatherQuads(const Camera& camera) {
        quadVertices.clear();
        groups.clear();
        const Transform& ct = camera.transform();
        const Vector3 camPos = ct.Position(), right = ct.Right(), up = ct.Up();
        for (ParticleSystem* ps : ParticleSystem::All()) {
            if (ps->Particles().empty()) continue;
            Texture* tex = ps->texture ? ps->texture.get() : dot.get();
            const Matrix4* local = ps->settings.worldSpace ? nullptr : &ps->transform().LocalToWorldMatrix();
            BeginGroup(tex, math::Distance(ps->transform().Position(), camPos), 0);
            for (const Particle& p : ps->Particles()) {
                const Vector3 pos = local ? Vector3(*local * Vector4(p.position, 1.0f)) : p.position;
                const float h = ps->SizeOf(p) * 0.5f;
                const Vector3 rx = right * h, uy = up * h;
                AddQuad(pos - rx - uy, pos + rx - uy, pos + rx + uy, pos - rx + uy, {0, 0, 1, 1}, ps->ColorOf(p));
            }
            EndGroup();
        }
        for (SpriteRenderer* s : SpriteRenderer::All()) {
            const Transform& t = s->transform();
            const Vector2 half = s->Size() * 0.5f;
            Vector4 uv{s->FlipX() ? 1.0f : 0.0f, s->FlipY() ? 1.0f : 0.0f, s->FlipX() ? 0.0f : 1.0f, s->FlipY() ? 0.0f : 1.0f};
            Texture* tex = s->Sprite() ? s->Sprite().get() : white.get();
            BeginGroup(tex, math::Distance(t.Position(), camPos), s->SortingOrder());
            Vector3 corners[4];
            const Vector2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
            const Vector3 scale = t.LossyScale();
            for (int i = 0; i < 4; ++i)
                corners[i] = s->Billboard() ? t.Position() + right * (local[i].x * scale.x) + up * (local[i].y * scale.y)
                                            : t.TransformPoint({local[i].x, local[i].y, 0});
            AddQuad(corners[0], corners[1], corners[2], corners[3], uv, s->SpriteColor());
            EndGroup();
        }
        const std::shared_ptr<Font> font = TextMesh::All().empty() ? nullptr : Font::Default();
        if (font) {
            for (TextMesh* text : TextMesh::All()) {
                if (text->Text().empty()) continue;
                Vector2 size;
                const std::vector<GlyphQuad> glyphs = font->Layout(text->Text(), text->Alignment(), size);
                const int a = static_cast<int>(text->Anchor());
                const float ox = size.x * static_cast<float>(a % 3) * 0.5f, oy = size.y * static_cast<float>(a / 3) * 0.5f;
                const float k = text->CharacterSize() / font->LineHeight();
                const Transform& t = text->transform();
                const Vector3 scale = t.LossyScale();
                auto place = [&](float px, float py) {
                    const Vector2 l{(px - ox) * k, -(py - oy) * k};
                    return text->Billboard() ? t.Position() + right * (l.x * scale.x) + up * (l.y * scale.y)
                                             : t.TransformPoint({l.x, l.y, 0});
                };
                BeginGroup(font->Atlas().get(), math::Distance(t.Position(), camPos), 1);
                for (const GlyphQuad& g : glyphs)
                    AddQuad(place(g.x0, g.y1), place(g.x1, g.y1), place(g.x1, g.y0), place(g.x0, g.y0),
                            {g.u0, 1.0f - g.v1, g.u1, 1.0f - g.v0}, text->TextColor());
                EndGroup();
            }
        }
        std::stable_sort(groups.begin(), groups.end(), [](const QuadGroup& a, const QuadGroup& b) {
            if (std::abs(a.distance - b.distance) > 1e-4f) return a.distance > b.distance;
            return a.order < b.order;
        });
    }

    // Draws the gathered quads with as few calls as the sorted order allows: neighbours with the
    // same texture share one call.
    void DrawQuads(const Matrix4& viewProj) {
        if (groups.empty()) return;
        std::vector<SpriteVertex> ordered;
        ordered.reserve(quadVertices.size());
        std::vector<std::pair<Texture*, size_t>> runs; // texture, quad count
        for (const QuadGroup& g : groups) {
            ordered.insert(ordered.end(), quadVertices.begin() + static_cast<std::ptrdiff_t>(g.first * 4),
                           quadVertices.begin() + static_cast<std::ptrdiff_t>((g.first + g.count) * 4));
            if (!runs.empty() && runs.back().first == g.texture) runs.back().second += g.count;
            else runs.emplace_back(g.texture, g.count);
        }
        UploadQuads(ordered);
        UseProgram(sprite.id);
        UniformMatrix4fv(sprite["uViewProj"], 1, FALSE_, glm::value_ptr(viewProj));
        Uniform1i(sprite["uTex"], 0);
        Enable(BLEND);
        BlendFunc(SRC_ALPHA, ONE_MINUS_SRC_ALPHA);
        DepthMask(FALSE_);
        Disable(CULL_FACE);
        BindVertexArray(spriteVao);
        size_t start = 0;
        for (auto& [texture, count] : runs) {
            ActiveTexture(TEXTURE0);
            BindTexture(TEXTURE_2D, TextureFor(ToShared(texture)));
            DrawElements(TRIANGLES, static_cast<GLsizei>(count * 6), UNSIGNED_INT,
                         reinterpret_cast<const void*>(start * 6 * sizeof(uint32_t)));
            ++stats.drawCalls;
            stats.triangles += static_cast<int>(count * 2);
            start += count;
        }
        BindVertexArray(0);
        DepthMask(TRUE_);
        Disable(BLEND);
    }

    // The renderer only sees raw texture pointers while drawing quads; find the owner to upload.
    std::shared_ptr<Texture> ToShared(Texture* t) {
        if (t == white.get()) return white;
        if (t == dot.get()) return dot;
        for (ParticleSystem* ps : ParticleSystem::All())
            if (ps->texture.get() == t) return ps->texture;
        for (SpriteRenderer* s : SpriteRenderer::All())
            if (s->Sprite().get() == t) return s->Sprite();
        if (std::shared_ptr<Texture> atlas = Font::FindAtlas(t)) return atlas;
        return white;
    }

    void UploadQuads(const std::vector<SpriteVertex>& vertices) {
        if (!spriteVao) {
            GenVertexArrays(1, &spriteVao);
            GenBuffers(1, &spriteVbo);
            GenBuffers(1, &spriteIbo);
            BindVertexArray(spriteVao);
            BindBuffer(ARRAY_BUFFER, spriteVbo);
            constexpr GLsizei stride = sizeof(SpriteVertex);
            EnableVertexAttribArray(0);
            VertexAttribPointer(0, 3, FLOAT, FALSE_, stride, reinterpret_cast<const void*>(0));
            EnableVertexAttribArray(2);
            VertexAttribPointer(2, 2, FLOAT, FALSE_, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
            EnableVertexAttribArray(3);
            VertexAttribPointer(3, 4, UNSIGNED_BYTE, TRUE_, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
            BindBuffer(ELEMENT_ARRAY_BUFFER, spriteIbo);
        }
        BindVertexArray(spriteVao);
        const size_t quads = vertices.size() / 4;
        if (quads > spriteIndexQuads) {
            spriteIndexQuads = std::max<size_t>(quads, spriteIndexQuads * 2);
            std::vector<uint32_t> indices;
            indices.reserve(spriteIndexQuads * 6);
            for (uint32_t q = 0; q < spriteIndexQuads; ++q)
                indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
            BindBuffer(ELEMENT_ARRAY_BUFFER, spriteIbo);
            BufferData(ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), STATIC_DRAW);
        }
        BindBuffer(ARRAY_BUFFER, spriteVbo);
        BufferData(ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)), vertices.data(), STREAM_DRAW);
        BindVertexArray(0);
    }

    void DrawOverlay() {
        const std::shared_ptr<Font> font = Font::Default();
        if (!font) return;
        char line[160];
        std::snprintf(line, sizeof line, "%.1f fps  %.2f ms\n%d draw calls  %d triangles\n%d batches (%d objects), %d single",
                      static_cast<double>(stats.fps), static_cast<double>(stats.frameMilliseconds), stats.drawCalls,
                      stats.triangles, stats.staticBatches, stats.batchedRenderers, stats.individualRenderers);
        std::string text = line;
        // The frame split by system, slowest first, two to a line.
        const std::vector<Profiler::SystemTime>& split = Profiler::Instance().Summary();
        for (size_t i = 0; i < split.size() && i < 12; ++i) {
            std::snprintf(line, sizeof line, "%s%s %.2f ms", i % 2 == 0 ? "\n" : "   ", split[i].name, split[i].milliseconds);
            text += line;
        }
        Vector2 size;
        const std::vector<GlyphQuad> glyphs = font->Layout(text, TextAlignment::Left, size);
        const float scale = std::max(0.35f, static_cast<float>(height) / 2400.0f);
        const float margin = 12.0f * scale * 2.0f, pad = 10.0f * scale;
        const float top = static_cast<float>(height) - margin;
        quadVertices.clear();
        auto screen = [&](float px, float py) { return Vector3(margin + pad + px * scale, top - pad - py * scale, 0); };
        const float w = size.x * scale + pad * 2, h = size.y * scale + pad * 2;
        AddQuad({margin, top - h, 0}, {margin + w, top - h, 0}, {margin + w, top, 0}, {margin, top, 0}, {0, 0, 1, 1},
                {0, 0, 0, 0.55f});
        for (const GlyphQuad& g : glyphs)
            AddQuad(screen(g.x0, g.y1), screen(g.x1, g.y1), screen(g.x1, g.y0), screen(g.x0, g.y0),
                    {g.u0, 1.0f - g.v1, g.u1, 1.0f - g.v0}, {1, 1, 0.85f, 1});
        UploadQuads(quadVertices);
        BeginScreen();
        BindVertexArray(spriteVao);
        ActiveTexture(TEXTURE0);
        BindTexture(TEXTURE_2D, TextureFor(white));
        DrawElements(TRIANGLES, 6, UNSIGNED_INT, nullptr);
        BindTexture(TEXTURE_2D, TextureFor(font->Atlas()));
        DrawElements(TRIANGLES, static_cast<GLsizei>(glyphs.size() * 6), UNSIGNED_INT, reinterpret_cast<const void*>(6 * sizeof(uint32_t)));
        EndScreen();
    }

    void BeginScreen() {
        const Matrix4 ortho = glm::orthoLH_NO(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
        UseProgram(sprite.id);
        UniformMatrix4fv(sprite["uViewProj"], 1, FALSE_, glm::value_ptr(ortho));
        Uniform1i(sprite["uTex"], 0);
        Disable(DEPTH_TEST);
        Disable(CULL_FACE);
        Enable(BLEND);
        BlendFunc(SRC_ALPHA, ONE_MINUS_SRC_ALPHA);
    }

    void EndScreen() {
        Disable(SCISSOR_TEST);
        Disable(BLEND);
        Enable(DEPTH_TEST);
        BindVertexArray(0);
    }

    void ReleaseScene() {
        for (auto& [key, b] : batches) DeleteMesh(b.gpu);
        batches.clear();
        tracks.clear();
        opaque.clear();
        transparent.clear();
    }
};

Renderer::Renderer(bool gles) : impl(std::make_unique<Impl>(gles)) { current = this; }

Renderer::~Renderer() {
    if (current == this) current = nullptr;
    if (!impl->ready) return;
    impl->ReleaseScene();
    for (auto& [id, m] : impl->meshes) DeleteMesh(m);
    for (auto& [id, t] : impl->textures) DeleteTextures(1, &t.id);
    DeleteMesh(impl->skyCube);
    for (Program* p : {&impl->lit, &impl->sky, &impl->sprite})
        if (p->id) DeleteProgram(p->id);
    if (impl->spriteVao) {
        DeleteVertexArrays(1, &impl->spriteVao);
        DeleteBuffers(1, &impl->spriteVbo);
        DeleteBuffers(1, &impl->spriteIbo);
    }
    if (impl->fbo) {
        DeleteFramebuffers(1, &impl->fbo);
        DeleteTextures(1, &impl->colorTex);
        DeleteRenderbuffers(1, &impl->depthRb);
    }
}

bool Renderer::Initialise(std::string& error) {
    if (!gl::IsLoaded()) {
        error = "OpenGL functions are not loaded";
        return false;
    }
    if (!impl->Compile(impl->lit, shaders::LitVertex, shaders::LitFragment, error)) return false;
    if (!impl->Compile(impl->sky, shaders::SkyVertex, shaders::SkyFragment, error)) return false;
    if (!impl->Compile(impl->sprite, shaders::SpriteVertex, shaders::SpriteFragment, error)) return false;
    std::vector<float> cube;
    const MeshData box = PrimitiveMesh::Box({2, 2, 2});
    AppendVertices(cube, box, nullptr);
    UploadMesh(impl->skyCube, cube, box.indices);

    impl->white = Texture::Solid(Color::White(), "White");
    std::vector<uint8_t> dot(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / 16.0f - 1.0f, dy = (static_cast<float>(y) + 0.5f) / 16.0f - 1.0f;
            const float a = math::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            uint8_t* p = &dot[static_cast<size_t>((y * 32 + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = ToByte(a * a * (3 - 2 * a));
        }
    impl->dot = Texture::Create2D(32, 32, std::move(dot), "Particle");
    impl->defaultSky = SkyCubemap::Create(SkyColors{}, 16, "Default Sky");
    if (!impl->EnsureTarget()) {
        error = "the offscreen picture could not be made";
        return false;
    }
    impl->ready = true;
    const char* version = reinterpret_cast<const char*>(GetString(VERSION));
    const char* device = reinterpret_cast<const char*>(GetString(RENDERER));
    Log::Info(std::string("Renderer: ") + (version ? version : "?") + " on " + (device ? device : "?"));
    return true;
}

void Renderer::SetOutputSize(int width, int height) {
    impl->width = std::max(1, width);
    impl->height = std::max(1, height);
}

int Renderer::OutputWidth() const { return impl->width; }
int Renderer::OutputHeight() const { return impl->height; }
void Renderer::SetPresent(bool value) { impl->present = value; }

void Renderer::Render() {
    if (!impl->ready) return;
    DrawFrame();
    if (impl->present) {
        BindFramebuffer(READ_FRAMEBUFFER, impl->fbo);
        BindFramebuffer(DRAW_FRAMEBUFFER, 0);
        BlitFramebuffer(0, 0, impl->width, impl->height, 0, 0, impl->width, impl->height, COLOR_BUFFER_BIT, NEAREST);
        BindFramebuffer(FRAMEBUFFER, 0);
    }
}

void Renderer::DrawFrame() {
    if (!impl->ready) return;
    Impl& r = *impl;
    const auto started = std::chrono::steady_clock::now();
    r.stats.drawCalls = 0;
    r.stats.triangles = 0;
    r.stats.batchedRenderers = 0;

    const float dt = Time::UnscaledDeltaTime();
    r.fpsClock += dt;
    ++r.fpsFrames;
    if (r.fpsClock >= 0.5f) {
        r.stats.fps = static_cast<float>(r.fpsFrames) / r.fpsClock;
        r.stats.frameMilliseconds = r.fpsClock * 1000.0f / static_cast<float>(r.fpsFrames);
        r.fpsClock = 0;
        r.fpsFrames = 0;
    }
    if (r.frame % 600 == 599) r.Sweep();

    r.EnsureTarget();
    BindFramebuffer(FRAMEBUFFER, r.fbo);
    Viewport(0, 0, r.width, r.height);
    Camera* camera = Camera::Main();
    Color clear = camera ? camera->BackgroundColor() : Color{0.1f, 0.1f, 0.12f, 1};
    const bool sky = camera && camera->ClearFlags() == CameraClearFlags::Skybox && RenderSettings::Skybox();
    if (sky) clear = RenderSettings::FogColor();
    ClearColor(clear.r, clear.g, clear.b, 1.0f);
    DepthMask(TRUE_);
    Clear(COLOR_BUFFER_BIT | DEPTH_BUFFER_BIT);

    if (camera) {
        const float aspect = static_cast<float>(r.width) / static_cast<float>(r.height);
        const Vector3 cameraPos = camera->transform().Position();
        const Matrix4 viewProj = camera->ProjectionMatrix(aspect) * camera->ViewMatrix();
        r.Gather(cameraPos);
        r.DrawMeshes(viewProj, cameraPos);
        if (sky) r.DrawSky(*camera, aspect);
        r.GatherQuads(*camera);
        r.DrawQuads(viewProj);
    }
    if (!r.screenPasses.empty()) {
        // A copy, so a pass may add or remove passes.
        const std::vector<Impl::Pass> passes = r.screenPasses;
        r.inScreenPass = true;
        for (const Impl::Pass& p : passes) {
            r.BeginScreen();
            p.pass(*this);
            r.EndScreen();
        }
        r.inScreenPass = false;
    }
    // Kept in step every frame: an engine reset turns the profiler off.
    Profiler::Instance().SetSummaryEnabled(r.overlay);
    if (r.overlay) r.DrawOverlay();
    BindFramebuffer(FRAMEBUFFER, 0);
    r.stats.cpuMilliseconds =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
}

bool Renderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    if (!impl->ready || !impl->fbo) return false;
    width = impl->fboWidth;
    height = impl->fboHeight;
    std::vector<uint8_t> raw(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    BindFramebuffer(FRAMEBUFFER, impl->fbo);
    PixelStorei(PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, RGBA, UNSIGNED_BYTE, raw.data());
    BindFramebuffer(FRAMEBUFFER, 0);
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * row), row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

bool Renderer::SaveScreenshot(const std::string& path, std::string* error) const {
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(pixels, w, h)) {
        if (error) *error = "nothing has been drawn";
        return false;
    }
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

int Renderer::AddScreenPass(int order, ScreenPass pass) {
    Impl& r = *impl;
    r.screenPasses.push_back({++r.nextPassId, order, std::move(pass)});
    std::stable_sort(r.screenPasses.begin(), r.screenPasses.end(),
                     [](const Impl::Pass& a, const Impl::Pass& b) { return a.order < b.order; });
    return r.nextPassId;
}

void Renderer::RemoveScreenPass(int id) {
    std::erase_if(impl->screenPasses, [id](const Impl::Pass& p) { return p.id == id; });
}

void Renderer::DrawScreenQuads(const std::shared_ptr<Texture>& texture, const ScreenVertex* vertices, size_t count) {
    Impl& r = *impl;
    if (!r.inScreenPass || !vertices || count < 4) return;
    count -= count % 4;
    std::vector<SpriteVertex>& converted = r.screenVertices;
    converted.clear();
    for (size_t i = 0; i < count; ++i) {
        const ScreenVertex& v = vertices[i];
        converted.push_back({v.x, v.y, 0, v.u, v.v, ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)});
    }
    r.UploadQuads(converted);
    UseProgram(r.sprite.id);
    BindVertexArray(r.spriteVao);
    ActiveTexture(TEXTURE0);
    BindTexture(TEXTURE_2D, r.TextureFor(texture && texture->Kind() == TextureKind::Texture2D ? texture : r.white));
    r.Draw(static_cast<GLsizei>(count / 4 * 6));
}

void Renderer::SetScreenClip(int x, int y, int width, int height) {
    if (!impl->inScreenPass) return;
    Enable(SCISSOR_TEST);
    Scissor(x, y, std::max(0, width), std::max(0, height));
}

void Renderer::ClearScreenClip() {
    if (impl->inScreenPass) Disable(SCISSOR_TEST);
}

const RenderStats& Renderer::Stats() const { return impl->stats; }
bool Renderer::StatsOverlay() const { return impl->overlay; }
void Renderer::SetStatsOverlay(bool value) {
    impl->overlay = value;
    Profiler::Instance().SetSummaryEnabled(value);
}

void Renderer::Reset() {
    if (impl->ready) impl->ReleaseScene();
    else {
        impl->batches.clear();
        impl->tracks.clear();
    }
}

Renderer* Renderer::Current() { return current; }

} // namespace engine
