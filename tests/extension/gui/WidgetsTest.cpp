/*
 * Exercises two button widgets built directly in code. The scaling button is driven by pointer
 * events through the event system, frame by frame, because its size eases over time; the toggle
 * button is pressed by a direct call, and its image, text and size are read right after each
 * press. Both tests record callbacks in local lists to check order and number as well as the final
 * state.
 */
#include "ScreenTestScene.h"

#include "engine/ui/Text.h"
#include "extension/gui/ButtonScale.h"
#include "extension/gui/ToggleButton.h"

using namespace engine;
using namespace KeloExtension::GUI;
using testsupport::ScreenFixture;

namespace {

TEST_F(ScreenFixture, AScaleButtonShrinksWhileHeldAndGrowsBack) {
    auto* canvas = RectTransform::CreateObject("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    auto* rect = RectTransform::CreateObject("Play", canvas);
    rect->gameObject().AddComponent<Image>();
    auto* button = rect->gameObject().AddComponent<ButtonScale>();
    button->transition = Transition::None; // scales itself
    std::vector<std::string> clicked;
    // This callback is shared by the whole class and so is given the name of the clicked button;
    // the one for pointer down belongs to this button alone.
    ButtonScale::OnClickButtonCallback = [&](const std::string& name) { clicked.push_back(name); };
    int downs = 0;
    button->OnPointerDownCallback = [&] { ++downs; };

    EventSystem::SendPointer(0, {360, 640}, PointerPhase::Down);
    Step();
    EXPECT_TRUE(button->isPressed);
    EXPECT_NEAR(rect->transform().LocalScale().x, 0.95f, 1e-5f); // half the way each frame
    Step();
    // Half of the remaining 0.05 towards 0.9 is taken off: 0.95 becomes 0.925.
    EXPECT_NEAR(rect->transform().LocalScale().x, 0.925f, 1e-5f);
    // The distance left halves in each of the 30 frames, from 0.025 to far below the tolerance of
    // 1e-5.
    Run(30);
    EXPECT_NEAR(rect->transform().LocalScale().y, 0.9f, 1e-5f);
    EventSystem::SendPointer(0, {360, 640}, PointerPhase::Up);
    Step();
    EXPECT_FALSE(button->isPressed);
    // On release the same easing runs towards 1: half the way from 0.9 is 0.95.
    EXPECT_NEAR(rect->transform().LocalScale().x, 0.95f, 1e-5f);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Play"}));
    EXPECT_EQ(downs, 1);

    button->SetInteractable(false);
    EventSystem::SendPointer(0, {360, 640}, PointerPhase::Down);
    Step();
    // A button that is not interactable ignores the press: it is not marked as pressed, and the
    // count of downs stays at 1.
    EXPECT_FALSE(button->isPressed);
    EXPECT_EQ(downs, 1);
}

TEST_F(ScreenFixture, AToggleButtonSwitchesLooksAndReportsEachState) {
    auto* root = RectTransform::CreateObject("Sound");
    root->gameObject().AddComponent<Button>();
    auto* toggle = root->gameObject().AddComponent<ToggleButton>();
    auto on = std::make_shared<Sprite>(Sprite{"on", nullptr, {0, 0, 1, 1}, {64, 64}});
    auto off = std::make_shared<Sprite>(Sprite{"off", nullptr, {0, 0, 1, 1}, {48, 48}});
    ToggleConfigs look;
    look.MainImage = RectTransform::CreateObject("Icon", root)->gameObject().AddComponent<Image>();
    look.SetNativeSize = true;
    look.ActiveSprite = on;
    look.DisableSprite = off;
    look.HasTitle = true;
    look.TitleText = RectTransform::CreateObject("Title", root)->gameObject().AddComponent<Text>();
    look.ActiveTitle = "ON";
    look.DisableTitle = "OFF";
    // The list takes a copy, but the local look still points to the same Image and Text, so the
    // checks below can read through it.
    toggle->configs.push_back(look);
    std::vector<bool> states;
    toggle->OnToggle = [&](bool s) { states.push_back(s); };
    // Sets the starting state without reporting it. OnToggle is already in place, so an unwanted
    // call would be recorded.
    toggle->SetUp(false);
    EXPECT_TRUE(states.empty());
    Step();

    auto* button = root->gameObject().GetComponent<Button>();
    button->Press();
    EXPECT_EQ(look.MainImage->sprite, on);
    EXPECT_EQ(look.TitleText->text(), "ON");
    // With SetNativeSize the image takes the size of the sprite shown: 64 for the active one, 48
    // for the other.
    EXPECT_EQ(look.MainImage->rectTransform().Size(), Vector2(64, 64));
    button->Press();
    EXPECT_EQ(look.MainImage->sprite, off);
    EXPECT_EQ(look.TitleText->text(), "OFF");
    EXPECT_EQ(look.MainImage->rectTransform().Size(), Vector2(48, 48));
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

} // namespace
