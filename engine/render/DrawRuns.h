// Draws the renderers a pass takes one by one in runs: consecutive items that show the same mesh
// (and match in whatever else `same` asks) are drawn as copies of it in as few calls as the
// shader's instance arrays allow, a lone one on its own. Twenty coins cost one call, not twenty.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/StaticBatcher.h"

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

// `visible(item)` culls; `one(item)` draws a lone item; `many(first, models)` draws copies of the
// run's mesh at `models` (at most `shaders::MaxInstances` of them); `models` is scratch space.
template <class Same, class Visible, class One, class Many>
void DrawInRuns(const std::vector<StaticBatcher::DrawItem>& items, std::vector<Matrix4>& models, Same same,
                Visible visible, One one, Many many) {
    for (size_t begin = 0; begin < items.size();) {
        size_t end = begin + 1;
        while (end < items.size() && items[end].mesh == items[begin].mesh && same(items[begin], items[end])) ++end;
        models.clear();
        const StaticBatcher::DrawItem* lone = nullptr;
        for (size_t i = begin; i < end; ++i) {
            if (!visible(items[i])) continue;
            lone = &items[i];
            models.push_back(items[i].renderer->transform().LocalToWorldMatrix());
        }
        if (models.size() == 1) {
            one(*lone);
        } else {
            for (size_t at = 0; at < models.size(); at += shaders::MaxInstances) {
                const size_t count = std::min<size_t>(shaders::MaxInstances, models.size() - at);
                many(items[begin], std::span<const Matrix4>(models.data() + at, count));
            }
        }
        begin = end;
    }
}

} // namespace engine
