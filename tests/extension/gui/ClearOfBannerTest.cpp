// An element that keeps clear of the banner advert, wherever it is anchored and wherever the
// banner sits: laid out as if the screen ended at the banner's edge, and put back when the screen
// changes size.
#include "support/ShippedContentFixture.h"

#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/services/AdMediation.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "extension/gui/ClearOfBanner.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

class ClearOfBannerTest : public testsupport::ShippedContentFixture {
protected:
    RectTransform* Element(RectTransform* canvas, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
        auto* rect = RectTransform::CreateObject("Element", canvas);
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->sizeDelta = size;
        rect->gameObject().AddComponent<KeloExtension::GUI::ClearOfBanner>();
        return rect;
    }
};

TEST_F(ClearOfBannerTest, ElementsMakeRoomForTheBannerByHowTheyAreAnchored) {
    struct Case {
        BannerPosition banner;
        float bottom, top; // the room made below and above, in canvas units
    };
    for (const Case c : {Case{BannerPosition::BottomCenter, 100, 0}, Case{BannerPosition::TopCenter, 0, 100}}) {
        Screen::SetSize(720, 1280);
        AdMediation::Install(std::make_unique<LocalAdNetwork>());
        auto* canvas = RectTransform::CreateObject("Canvas");
        canvas->gameObject().AddComponent<Canvas>();
        canvas->gameObject().AddComponent<CanvasScaler>()->referenceResolution = {720, 1280};
        RectTransform* low = Element(canvas, {0.5f, 0}, {0.5f, 0}, {100, 100});
        RectTransform* whole = Element(canvas, {0, 0}, {1, 1}, {0, 0});
        RectTransform* middle = Element(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
        RectTransform* high = Element(canvas, {0.5f, 1}, {0.5f, 1}, {100, 100});
        Step();
        EXPECT_FLOAT_EQ(low->ScreenRect().min.y, -50) << "no banner yet: as laid out";
        AdMediation::Current().CreateBanner("house-banner", c.banner);
        Step();
        EXPECT_FLOAT_EQ(low->ScreenRect().min.y, -50 + c.bottom);
        EXPECT_FLOAT_EQ(whole->ScreenRect().min.y, c.bottom);
        EXPECT_FLOAT_EQ(whole->ScreenRect().Max().y, 1280 - c.top);
        EXPECT_FLOAT_EQ(middle->ScreenRect().Center().y, 640 + (c.bottom - c.top) / 2);
        EXPECT_FLOAT_EQ(high->ScreenRect().Center().y, 1280 - c.top);
        // A wider screen: the banner grows with it, and so does the room made for it.
        Screen::SetSize(1080, 1920);
        Step();
        EXPECT_FLOAT_EQ(whole->ScreenRect().min.y, c.bottom * 1.5f);
        EXPECT_FLOAT_EQ(whole->ScreenRect().Max().y, 1920 - c.top * 1.5f);
        engine::ResetEngine();
        Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    }
}

} // namespace
