// Draws on top of the scene in screen pixels: the modules' screen passes (the UI canvases),
// lowest order first, then the frame statistics overlay when it is on.
#pragma once

#include "engine/render/QuadBuffer.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

class RenderContext;
class Texture;

class ScreenSpacePass : public RenderPass {
public:
    ScreenSpacePass(RenderContext& context, Renderer& renderer) : context(context), renderer(renderer) {}

    bool Initialise(std::string&) override { return true; }
    void Draw(const FrameView& view) override;
    void Release() override {}

    int Add(int order, Renderer::ScreenPass pass);
    void Remove(int id);
    // Only while a screen pass runs; see Renderer.
    void DrawQuads(const std::shared_ptr<Texture>& texture, const ScreenVertex* vertices, size_t count);
    void SetClip(int x, int y, int width, int height);
    void ClearClip();

    bool overlay = false;

private:
    struct Entry {
        int id, order;
        Renderer::ScreenPass pass;
    };

    void Begin(const FrameView& view);
    void End();
    void DrawOverlay(const FrameView& view);

    RenderContext& context;
    Renderer& renderer;
    std::vector<Entry> entries;
    std::vector<Entry> running; // a copy while they run, so a pass may add or remove passes
    int nextId = 0;
    bool inside = false;
    std::vector<QuadVertex> converted; // kept between draws for its storage
};

} // namespace engine
