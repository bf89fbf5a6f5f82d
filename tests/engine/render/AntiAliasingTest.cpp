/*
 * Renders a black slab over a white background and counts the in-between pixels along its edges,
 * once for each pairing of graphics API and anti-aliasing mode. The API is picked before the base
 * fixture sets up, and the mode is set on the renderer before the scene runs. The count is then
 * held to zero for the unsmoothed mode, or to a minimum for the two smoothing modes.
 */
#include "RenderTestContext.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenPicture.h"

#include <tuple>

namespace {

using engine::AntiAliasing;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

// A dark slab tilted across a white picture: a jagged edge is only black or white, a smoothed one
// has pixels in between, on OpenGL 3.3 core and on OpenGL ES 3.0 alike.
class AntiAliasingTest : public rendertest::RenderFixture,
                         public ::testing::WithParamInterface<std::tuple<bool, AntiAliasing>> {
protected:
    void SetUp() override {
        // Assigned ahead of the base SetUp, because a value stored afterwards would come too late
        // for anything that call does with it.
        gles = std::get<0>(GetParam());
        RenderFixture::SetUp();
    }

    // Pixels along the middle rows that are neither the slab's colour nor the background's.
    int BlendedEdgePixels() {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -6});
        camera->transform().LookAt({0, 0, 0});
        auto* lens = camera->AddComponent<engine::Camera>();
        lens->SetClearFlags(engine::CameraClearFlags::SolidColor);
        lens->SetBackgroundColor(Color::White());
        GameObject* slab = engine::CreatePrimitive(engine::PrimitiveType::Box, "Slab");
        slab->transform().SetLocalScale({1.5f, 10, 1});
        // The slant matters: upright edges could fall exactly on pixel borders and leave nothing
        // to blend even with smoothing on.
        slab->transform().SetEulerAngles({0, 0, 17});
        auto paint = std::make_shared<engine::Material>("Unlit");
        paint->SetColor("_BaseColor", Color::Black());
        slab->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(paint);
        Run(2);
        Capture();
        int blended = 0;
        for (int y = Height / 4; y < Height * 3 / 4; ++y)
            for (int x = 0; x < Width; ++x) {
                const int b = At(x, y).Brightness();
                // The limits lie 60 above black and 60 below 765, which is three channels of 255,
                // so a pixel just off pure black or white isn't counted as blended.
                if (b > 60 && b < 705) ++blended;
            }
        return blended;
    }
};

INSTANTIATE_TEST_SUITE_P(ApiAndMode, AntiAliasingTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(AntiAliasing::Off, AntiAliasing::Multisample,
                                                                                  AntiAliasing::Fxaa)),
                         [](const auto& info) {
                             const AntiAliasing mode = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param) ? "OpenGLES30" : "OpenGL33") +
                                    (mode == AntiAliasing::Off ? "Off" : mode == AntiAliasing::Fxaa ? "Fxaa" : "Multisample");
                         });

TEST_P(AntiAliasingTest, EdgesAreSmoothedOnlyWhenAntiAliasingIsOn) {
    EXPECT_EQ(renderer->RequestedAntiAliasing(), AntiAliasing::Auto);
    EXPECT_EQ(renderer->ActiveAntiAliasing(), AntiAliasing::Multisample) << "the default where the device has it";
    EXPECT_EQ(renderer->Samples(), engine::OffscreenPicture::WantedSamples);
    const AntiAliasing mode = std::get<1>(GetParam());
    renderer->SetAntiAliasing(mode);
    const int blended = BlendedEdgePixels();
    EXPECT_EQ(renderer->ActiveAntiAliasing(), mode) << "this device has multisampling";
    // The middle half of the picture is scanned, and each row should cross the slab's left and
    // right edge. With a Height of 200 that is 100 rows and 2 edges, so at least 100 blended
    // pixels are wanted, half of the 200 crossings.
    const int rows = Height / 2, edges = 2;
    if (mode == AntiAliasing::Off)
        EXPECT_EQ(blended, 0) << "a jagged edge has no pixels between black and white";
    else
        EXPECT_GE(blended, rows * edges / 2) << "most rows have a blended pixel at each of the slab's edges";
}

} // namespace
