/*
 * The renderer overload hands its material to the material overload, which reads the colour,
 * replaces the alpha without clamping it and writes the colour back.
 */
#include "game/level/RenderUltilities.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {
// Looked up once, so a fade that sets alpha repeatedly does not search by name each time.
const int baseColorId = engine::Material::PropertyToID("_BaseColor");
}

void RenderUltilities::SetAlpha(engine::MeshRenderer& renderer, float alpha) {
    SetAlpha(renderer.material(), alpha);
}

void RenderUltilities::SetAlpha(engine::Material& material, float alpha) {
    engine::Color color = material.GetColor(baseColorId);
    color.a = alpha;
    material.SetColor(baseColorId, color);
}
