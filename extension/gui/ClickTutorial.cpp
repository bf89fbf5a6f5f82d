/*
 * `Show` stretches the overlay over its parent, subscribes to the target button's click and fits
 * the mask to that button's place on screen. The click leads to `FinishTutorial`, which
 * unsubscribes, runs the caller's callback and recycles the overlay. The token and button stored
 * by `Show` are what `FinishTutorial` needs to undo the subscription.
 */
#include "extension/gui/ClickTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace {
std::string Format(engine::Vector3 v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buffer;
}
std::string Format(engine::Vector2 v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", v.x, v.y);
    return buffer;
}
} // namespace

void ClickTutorial::Show(engine::Button& button, std::function<void()> finish) {
    if (root) {
        root->transform().SetLocalScale(engine::math::One);
        root->anchorMin = {0, 0};
        root->anchorMax = {1, 1};
        root->sizeDelta = {0, 0};
        root->anchoredPosition = {0, 0};
        engine::Log::Info("Root: " + Format(root->LocalRect().min));
    }
    currentButton = &button;
    onFinish = std::move(finish);
    engine::Ref<ClickTutorial> self(this);
    clickToken = button.onClick.Subscribe([self] {
        if (self) self->FinishTutorial();
    });
    if (handAnim) handAnim->SetTrigger("Play");
    engine::Log::Info("Tutorial for " + button.gameObject().Name() + ": ");
    if (mask) {
        const engine::RectTransform& target = engine::RectOf(button.gameObject());
        const engine::UIRect onScreen = target.ScreenRect();
        const engine::Vector2 scale = mask->ParentRect() ? mask->ParentRect()->ScreenScale() : engine::Vector2{1, 1};
        // With both anchors at one point, `sizeDelta` is the mask's whole size, in the parent's
        // units: a button 200 pixels wide under a scale of 2 gives 100.
        mask->anchorMin = mask->anchorMax = {0.5f, 0.5f};
        mask->sizeDelta = {onScreen.Width() / scale.x, onScreen.Height() / scale.y};
        const engine::Vector2 centre = target.LocalToScreenPoint(target.LocalRect().Center());
        engine::Log::Info("Button Position: " + Format(engine::Vector3{centre.x, centre.y, 0}));
        mask->SetPivotScreenPosition(centre);
        const engine::Vector2 placed = mask->PivotScreenPosition();
        engine::Log::Info("Mask Position: " + Format(engine::Vector3{placed.x, placed.y, 0}));
    }
}

void ClickTutorial::FinishTutorial() {
    // The callback is taken out of the member first, so a nested call to this method cannot run it
    // twice. Unsubscribing comes before it, so later clicks on the button no longer reach this
    // pooled object.
    std::function<void()> finish = std::move(onFinish);
    onFinish = nullptr;
    if (currentButton) currentButton->onClick.Unsubscribe(clickToken);
    currentButton = nullptr;
    if (finish) finish();
    Recyle();
}
