// The renderer's GLSL sources, written once for both OpenGL 3.3 core and OpenGL ES 3.0; the
// version line is put in front at start-up, and fragment shaders that read the sky get `SkyColor`
// in front of their own source.
#pragma once

namespace engine::shaders {

// The sky as the sky pass paints it toward a direction, for the sky itself and for fog. Below the
// horizon it fades into a haze of the horizon's colour, so distant lands and everything beyond the
// course fade into the sky with no band where they meet it.
inline constexpr const char* SkyColor = R"(
uniform samplerCube uSkyTex;
uniform samplerCube uSkyTex2;
uniform float uSkyBlend;
uniform vec4 uSkyTint;
vec3 SkySample(vec3 d) {
    return mix(texture(uSkyTex, d), texture(uSkyTex2, d), clamp(uSkyBlend, 0.0, 1.0)).rgb * uSkyTint.rgb;
}
vec3 SkyColor(vec3 direction) {
    vec3 d = normalize(direction);
    if (d.y >= 0.0) return SkySample(d);
    vec3 level = normalize(vec3(d.x, 0.0, d.z) + vec3(0.0, 0.0, 1e-5));
    return mix(SkySample(level), SkySample(d), 0.6 * smoothstep(0.0, 0.8, -d.y));
}
)";

// Copies of one mesh drawn in one call take their transforms from `uModels` (see
// `shaders::MaxInstances`); one drawn alone from `uModel`.
inline constexpr int MaxInstances = 32;

// The array size 32 is written out because a string cannot pick up MaxInstances, so the two must
// change together. An instanced copy has no normal matrix of its own, so one is derived per vertex
// as the inverse transpose, which keeps normals perpendicular under uneven scaling. uMainST scales
// by xy and then shifts by zw: u = 0.5 with scale 2 and offset 0.25 gives 1.25. The shadow
// position is used without a divide by w, so uSunShadowMatrix must be an orthographic projection
// already mapped to 0..1.
inline constexpr const char* LitVertex = R"(
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform mat4 uModels[32];
uniform int uInstanced;
uniform vec4 uMainST;
uniform mat4 uSunShadowMatrix;
uniform float uSunShadowOffset; // metres along the normal, against self-shadowing
in vec3 aPos;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadow;
void main() {
    mat4 model = uModel;
    mat3 normalMat = uNormalMat;
    if (uInstanced != 0) {
        model = uModels[gl_InstanceID];
        normalMat = transpose(inverse(mat3(model)));
    }
    vec4 world = model * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = normalMat * aNormal;
    vUv = aUv * uMainST.xy + uMainST.zw;
    vColor = aColor;
    vShadow = (uSunShadowMatrix * vec4(world.xyz + normalize(vNormal) * uSunShadowOffset, 1.0)).xyz;
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* LitFragment = R"(
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform float uUnlit;
uniform float uRim;            // strength of the light around the silhouette
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec3 uFog;            // start, end, on
uniform float uSkyFog;        // fog takes the sky's colour behind the surface
uniform int uShadowCount;
uniform vec4 uShadowGround[4]; // ground point, radius
uniform vec4 uShadowInfo[4];   // strength, top of the shadowed range
uniform float uReceiveShadows;
uniform highp sampler2DShadow uSunShadowMap;
uniform float uSunShadow;      // on
uniform float uSunShadowTexel; // in map coordinates
uniform sampler2D uDetailTex;  // grey around one half: darker and lighter than the surface's colour
uniform float uDetailScale;    // tiles per metre
uniform float uDetailStrength; // 0 for none
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadow;
out vec4 fragColor;
// The detail texture laid on the surface from the three sides by world position, weighted by how
// much the surface faces each side, so it tiles over merged and scaled blocks alike with no seams
// or stretching.
float Detail(vec3 n) {
    if (uDetailStrength <= 0.0) return 1.0;
    vec3 w = n * n;
    w /= (w.x + w.y + w.z);
    vec3 p = vWorld * uDetailScale;
    float d = texture(uDetailTex, p.zy).r * w.x + texture(uDetailTex, p.xz).r * w.y + texture(uDetailTex, p.xy).r * w.z;
    return mix(1.0, d * 2.0, uDetailStrength);
}
// 1 lit, 0 in the sun's shadow: nine filtered taps a texel apart give a soft edge, and the shadow
// fades out toward the map's border so its end is never seen as a line.
float SunLight() {
    if (uSunShadow < 0.5 || vShadow.z >= 1.0) return 1.0;
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += texture(uSunShadowMap, vec3(vShadow.xy + vec2(float(x), float(y)) * uSunShadowTexel, vShadow.z));
    vec2 edge = abs(vShadow.xy - 0.5) * 2.0;
    return mix(sum / 9.0, 1.0, smoothstep(0.8, 1.0, max(edge.x, edge.y)));
}
void main() {
    vec3 n = normalize(vNormal);
    vec4 base = texture(uMainTex, vUv) * uColor * vColor;
    base.rgb *= Detail(n);
    vec3 lit = base.rgb;
    if (uUnlit < 0.5) {
        float diffuse = max(dot(n, -uLightDir), 0.0) * mix(1.0, SunLight(), uReceiveShadows);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        lit = base.rgb * (ambient + uLightColor * diffuse);
        // Light wrapping the silhouette, so a figure reads against any background.
        float facing = clamp(dot(n, normalize(uCameraPos - vWorld)), 0.0, 1.0);
        lit += uRim * pow(1.0 - facing, 3.0) * mix(uAmbientSky, vec3(1.0), 0.5);
    }
    float shade = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (i >= uShadowCount) break;
        vec3 ground = uShadowGround[i].xyz;
        float d = length(vWorld.xz - ground.xz) / uShadowGround[i].w;
        if (n.y > 0.3 && vWorld.y > ground.y - 0.35 && vWorld.y < uShadowInfo[i].y)
            shade *= 1.0 - (1.0 - smoothstep(0.55, 1.0, d)) * uShadowInfo[i].x;
    }
    lit *= mix(1.0, shade, uReceiveShadows);
    if (uFog.z > 0.5) {
        float dist = length(vWorld - uCameraPos);
        float f = clamp((dist - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        vec3 fogColor = uSkyFog > 0.5 ? SkyColor(vWorld - uCameraPos) : uFogColor;
        lit = mix(lit, fogColor, f);
    }
    fragColor = vec4(lit, base.a);
}
)";

// Picks the model matrix the same way as LitVertex, so a caster's depth lines up with the surface
// drawn later. Only the position is read, since depth needs no normals, colours or texture
// coordinates. The array size here must follow MaxInstances as well.
inline constexpr const char* ShadowVertex = R"(
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat4 uModels[32];
uniform int uInstanced;
in vec3 aPos;
void main() {
    mat4 model = uInstanced != 0 ? uModels[gl_InstanceID] : uModel;
    gl_Position = uViewProj * model * vec4(aPos, 1.0);
}
)";

// Left empty because depth is written without any shader output, yet OpenGL ES 3.0 will not link a
// program that lacks a fragment shader. No texture is sampled, so a mesh with see-through texels
// still casts the shadow of its whole shape.
inline constexpr const char* ShadowFragment = R"(
void main() {
}
)";

// The vertex position doubles as the view direction, so uViewRotProj must leave out the camera's
// translation or the sky would shift as the camera moves. Writing w into z makes the depth exactly
// 1 after the divide, the far plane, which puts the sky behind the scene. With the depth test on,
// a buffer cleared to 1 therefore needs LEQUAL, as LESS would reject every sky pixel.
inline constexpr const char* SkyVertex = R"(
uniform mat4 uViewRotProj;
in vec3 aPos;
out vec3 vDir;
void main() {
    vDir = aPos;
    vec4 p = uViewRotProj * vec4(aPos, 1.0);
    gl_Position = p.xyww;
}
)";

// Needs SkyColor's source in front of it. The interpolated direction is not of unit length, which
// is fine because SkyColor normalizes it. Sky fog in LitFragment calls the same function, so fully
// fogged surfaces match the sky behind them.
inline constexpr const char* SkyFragment = R"(
in vec3 vDir;
out vec4 fragColor;
void main() {
    fragColor = vec4(SkyColor(vDir), 1.0);
}
)";

// There is no model matrix: vertices arrive already placed in the space uViewProj expects, world
// or screen pixels. Many quads with different placements can therefore share one buffer and one
// draw call.
inline constexpr const char* SpriteVertex = R"(
uniform mat4 uViewProj;
in vec3 aPos;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Texels with almost no alpha are discarded, so they leave no depth behind when depth writes are
// on. The limit lies just above 1/255 (about 0.0039): an 8-bit alpha of 1 is dropped and 2 is
// kept, given an opaque vertex colour.
inline constexpr const char* SpriteFragment = R"(
uniform sampler2D uTex;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (c.a < 0.004) discard;
    fragColor = c;
}
)";

// One triangle that covers the screen, from the vertex number alone (no vertex buffer).
inline constexpr const char* FullScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// FXAA: where the brightness changes sharply across a pixel, blends along the edge's direction
// (found from the four diagonal neighbours) instead of across it.
inline constexpr const char* FxaaFragment = R"(
uniform sampler2D uScene;
uniform vec2 uTexel;
in vec2 vUv;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 At(vec2 uv) { return texture(uScene, uv).rgb; }
void main() {
    vec3 centre = At(vUv);
    float lumaM = Luma(centre);
    float lumaNW = Luma(At(vUv + vec2(-1.0, 1.0) * uTexel));
    float lumaNE = Luma(At(vUv + vec2(1.0, 1.0) * uTexel));
    float lumaSW = Luma(At(vUv + vec2(-1.0, -1.0) * uTexel));
    float lumaSE = Luma(At(vUv + vec2(1.0, -1.0) * uTexel));
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    if (lumaMax - lumaMin < max(0.0312, lumaMax * 0.125)) {
        fragColor = vec4(centre, 1.0);
        return;
    }
    vec2 dir = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * (0.25 / 8.0), 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 nearPair = 0.5 * (At(vUv + dir * (1.0 / 3.0 - 0.5)) + At(vUv + dir * (2.0 / 3.0 - 0.5)));
    vec3 farPair = nearPair * 0.5 + 0.25 * (At(vUv - dir * 0.5) + At(vUv + dir * 0.5));
    float lumaFar = Luma(farPair);
    fragColor = vec4((lumaFar < lumaMin || lumaFar > lumaMax) ? nearPair : farPair, 1.0);
}
)";

} // namespace engine::shaders
