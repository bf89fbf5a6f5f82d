// A camera with a target texture draws into that picture, which a UI image then shows: a second
// view of the scene inside the screen (the shop's character), never taking over the main view.
#include "RenderTestContext.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <vector>

using namespace engine;
using rendertest::Pixel;

namespace {

class CameraTargetTest : public rendertest::RenderFixture {
protected:
    // The object gets no MainCamera tag, so the choice made by Camera::Main() can't come from a
    // tag here.
    static Camera* MakeCamera(const char* name, const Vector3& position, const Vector3& lookAt) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->transform().LookAt(lookAt);
        Camera* camera = object->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        return camera;
    }
    static void Box(const Vector3& at, const Color& colour) {
        GameObject* box = CreatePrimitive(PrimitiveType::Box, "Box");
        box->transform().SetPosition(at);
        box->transform().SetLocalScale({2, 2, 2});
        auto material = std::make_shared<Material>();
        material->SetColor("_BaseColor", colour);
        box->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
};

TEST_F(CameraTargetTest, ASecondCameraDrawsIntoItsTextureWhichAnImageShowsOverTheMainView) {
    // Made first, so without its target it would be the main camera.
    Camera* preview = MakeCamera("Preview", {0, -1000, -6}, {0, -1000, 0});
    auto texture = Texture::Create2D(64, 64, std::vector<uint8_t>(64 * 64 * 4, 0));
    preview->SetTargetTexture(texture);
    // Alpha 0 leaves the picture clear around the green box. With an opaque clear colour the image
    // would cover the main view, and the check near the corner would fail.
    preview->SetBackgroundColor({0, 0, 0, 0});
    Camera* main = MakeCamera("Main", {0, 0, -6}, {0, 0, 0});
    main->SetBackgroundColor({0, 0, 1, 1});
    EXPECT_EQ(Camera::Main(), main);
    Box({0, 0, 0}, {1, 0, 0, 1});
    // Far below the first box, so each camera has just its own box in view and the colour of a
    // pixel tells which camera drew it.
    Box({0, -1000, 0}, {0, 1, 0, 1});

    // The picture over the bottom-left quarter of the screen.
    auto* canvas = RectTransform::CreateObject("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    auto* frame = RectTransform::CreateObject("Frame", canvas);
    // With both anchors and the pivot at (0, 0) the frame hangs from the canvas's bottom-left
    // corner, and sizeDelta is its full size. Its middle is then at (Width / 4, Height / 8), the
    // point sampled below.
    frame->anchorMin = frame->anchorMax = frame->pivot = {0, 0};
    frame->sizeDelta = {Width / 2.0f, Height / 4.0f};
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->size = {64, 64};
    frame->gameObject().AddComponent<Image>()->sprite = sprite;
    Run(3);
    Capture();

    const Pixel middle = At(Width / 2, Height / 2);
    EXPECT_GT(middle.r, middle.g + 50) << "the main view shows the red box";
    const Pixel inside = AtScreen(Width / 4.0f, Height / 8.0f);
    EXPECT_GT(inside.g, inside.r + 50) << "the picture shows the green box far below";
    // Two pixels in from the corner is inside the frame but outside the green box. Blue there has
    // to come from the main camera's background, and the low green shows that the box doesn't
    // reach this far.
    const Pixel corner = AtScreen(2, 2);
    EXPECT_GT(corner.b, 150) << "around the box, the picture is clear and the main view shows through";
    EXPECT_LT(corner.g, 40);

    // Nothing else draws into the texture from here on, while the sprite still holds it, so the
    // image goes on showing the pixels of the last frame the camera drew.
    preview->gameObject().SetActive(false);
    Run(2);
    Capture();
    const Pixel stale = AtScreen(Width / 4.0f, Height / 8.0f);
    EXPECT_GT(stale.g, stale.r + 50) << "a camera switched off leaves its last picture";
}

} // namespace
