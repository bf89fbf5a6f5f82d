/*
 * Writes templates as JSON into a temporary content folder, loads them, and compares the fields of
 * the resulting components with the text. References are compared by pointer with the object or
 * component found by walking the loaded tree, so a field has to reach the very object its path
 * names. Apart from one live copy of the HUD, the checks are made on the loaded templates
 * themselves, without running a frame. Each test writes its files before the first load that needs
 * them.
 */
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "extension/gui/BaseTab.h"
#include "extension/gui/BasicFP.h"
#include "extension/gui/GetPointBar.h"
#include "extension/gui/GraphicFade.h"
#include "extension/gui/GraphicMove.h"
#include "extension/gui/GraphicScale.h"
#include "extension/gui/ImageFillFollow.h"
#include "extension/gui/ListItemView.h"
#include "extension/gui/RateGUI.h"
#include "extension/gui/Timer.h"
#include "extension/gui/ToggleAlphaGroup.h"
#include "extension/gui/ToggleButton.h"
#include "extension/gui/TransformFollowerManager.h"
#include "support/ContentFolderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using namespace KeloExtension::GUI;
using namespace KeloExtension::Animation;

namespace {

class WidgetTemplateTest : public testsupport::ContentFolderFixture {};

// Adds nothing to the generic row; it gives it a concrete class that a template can name in
// "type".
class WordRow : public ItemView<std::string> {};
ENGINE_SERIALIZABLE(WordRow);
// A concrete list of strings. Describe passes on to the generic base, which is how prefab and
// itemParent become readable under the type name WordList.
class WordList : public ListItemView<WordRow, std::string> {
public:
    static void Describe(FieldList& f) { ListItemView::Describe(f); }
};
ENGINE_SERIALIZABLE(WordList);
// Does for the generic tab what WordList does for the list: the concrete class hands its base's
// description on, so the base fields can be written in a template.
class WordTab : public BaseTab<std::string> {
public:
    static void Describe(FieldList& f) { BaseTab::Describe(f); }
};
ENGINE_SERIALIZABLE(WordTab);

// The generic list and tab read their fields through the concrete types' descriptions.
TEST_F(WidgetTemplateTest, ListsAndTabsReadTheirBaseFields) {
    std::filesystem::create_directories(folder / "Textures");
    // The picture gets a new name in the test folder, and the template refers to it by that name,
    // without the extension.
    std::filesystem::copy_file(SKYCLIMB_CONTENT_DIR "/Textures/UI/Button.png", folder / "Textures/Tab.png");
    Write("Prefabs/Row", R"({"components": [{"type": "RectTransform"}, {"type": "WordRow"}]})");
    // Two kinds of reference appear here. "Prefabs/Row" and "Textures/Tab" are paths in the
    // content folder, while "." means the component's own object and "./Rows" a child of it.
    Write("GUI/Words", R"({
      "components": [{"type": "RectTransform"}, {"type": "WordList", "prefab": "Prefabs/Row", "itemParent": "./Rows"}],
      "children": [
        {"name": "Rows", "components": [{"type": "RectTransform"}]},
        {"name": "Tab", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "WordTab", "titleText": "./Title", "bgImage": ".", "selectedSprite": "Textures/Tab",
           "unselectedSprite": null, "setBGNativeSize": true}],
         "children": [{"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
    GameObject* root = Resources::Load<GameObject>("GUI/Words");
    // A failed load prints the first recorded error, which says more than a null pointer. The
    // empty check keeps the message from indexing an empty list.
    ASSERT_NE(root, nullptr) << (Resources::AllErrors().empty() ? "" : Resources::AllErrors()[0].Message());
    auto* list = root->GetComponent<WordList>();
    // The field is typed as a row, not as an object, and holds the same instance that a direct
    // load returns, so the prefab is shared and not copied.
    EXPECT_EQ(list->prefab.Get(), Resources::Load<WordRow>("Prefabs/Row"));
    EXPECT_EQ(list->itemParent.Get(), &root->transform().Find("Rows")->gameObject());
    auto* tab = root->transform().Find("Tab")->gameObject().GetComponent<WordTab>();
    // The path is taken from the object that holds the component: "./Title" written on Tab leads
    // to Tab/Title, not to a child of the root.
    EXPECT_EQ(tab->titleText.Get(), root->transform().Find("Tab/Title")->gameObject().GetComponent<Text>());
    // Stops the test here if the picture did not load, as the next line reads through it.
    ASSERT_TRUE(tab->selectedSprite);
    // The template gives no size, so this one comes with the copied picture.
    EXPECT_EQ(tab->selectedSprite->size, Vector2(256, 96));
    // An explicit null is accepted and leaves the field empty; it does not make the load fail.
    EXPECT_FALSE(tab->unselectedSprite);
    EXPECT_TRUE(tab->setBGNativeSize);
}

// Every widget a screen may hold, written as content with its fields by name.
TEST_F(WidgetTemplateTest, EveryWidgetReadsItsFieldsFromATemplate) {
    // Two pictures are enough for the whole template: the rating screen and the sound button both
    // name them, which lets the test compare the two widgets' sprites.
    std::filesystem::create_directories(folder / "Textures");
    std::filesystem::copy_file(SKYCLIMB_CONTENT_DIR "/Textures/UI/StarOn.png", folder / "Textures/On.png");
    std::filesystem::copy_file(SKYCLIMB_CONTENT_DIR "/Textures/UI/StarOff.png", folder / "Textures/Off.png");
    // One template holds all the widgets, so references can cross between them. "./Sound:Button"
    // names a child and then the component wanted on it, and "../Check" goes up to the parent and
    // down to a sibling. Nested groups such as visibleConfigs are objects of their own and may
    // give only some of their fields. Enumerations are written as numbers.
    Write("GUI/Widgets", R"({
      "components": [
        {"type": "RectTransform"}, {"type": "CanvasGroup"},
        {"type": "GraphicFade", "mustWait": false, "group": ".",
         "visibleConfigs": {"Alpha": 1, "TimeDo": 0.25, "Ease": "OutQuad"}, "hiddenConfigs": {"Alpha": 0}},
        {"type": "GraphicMove", "ControlByGUIAnim": false, "visibleConfigs": {"AnchorPosition": [0, 10]}},
        {"type": "GraphicScale", "delayPlay": 0.2, "hiddenConfigs": {"Scale": [0.5, 0.5, 1]}},
        {"type": "ToggleAlphaGroup", "canvasGroup": "."},
        {"type": "RateGUI", "minStar": 3, "timeDelayClose": 1.5, "activeSprite": "Textures/On",
         "deactiveSprite": "Textures/Off", "stars": ["./Star"], "closeButtons": ["./Sound:Button"]}
      ],
      "children": [
        {"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Toggle", "isOn": false, "graphic": ".", "interactable": false}]},
        {"name": "Volume", "components": [{"type": "RectTransform"},
          {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 4,
           "direction": 2, "fillRect": "./Fill", "handleRect": "./Fill",
           "colors": {"pressedColor": "#FF0000"}}],
         "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]}]},
        {"name": "List", "components": [{"type": "RectTransform"},
          {"type": "ScrollRect", "content": "./Content", "horizontal": false, "movementType": 0}],
         "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]},
        {"name": "Sound", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
          {"type": "ToggleButton", "isActive": true, "button": ".", "configs": [
            {"MainImage": ".", "SetNativeSize": true, "ActiveSprite": "Textures/On", "DisableSprite": "Textures/Off",
             "HasTitle": true, "TitleText": "./Label", "ActiveTitle": "ON", "DisableTitle": "OFF"}]}],
         "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
        {"name": "Star", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
          {"type": "RateStar", "starImage": ".", "getButton": ".", "star": 2}]},
        {"name": "Clock", "components": [{"type": "RectTransform"}, {"type": "Text"},
          {"type": "Timer", "countDownText": ".", "currentSecond": 90}]},
        {"name": "Edge", "components": [{"type": "RectTransform"},
          {"type": "ImageFillFollow", "followImage": "../Check", "rect": ".", "imageRect": "../Check"}]}
      ]})");
    GameObject* root = Resources::Load<GameObject>("GUI/Widgets");
    ASSERT_NE(root, nullptr) << (Resources::AllErrors().empty() ? "" : Resources::AllErrors()[0].Message());
    // The path must exist in the template above, because the result of Find is dereferenced at
    // once.
    auto child = [&](const char* path) -> GameObject& { return root->transform().Find(path)->gameObject(); };

    auto* fade = root->GetComponent<GraphicFade>();
    EXPECT_FALSE(fade->mustWait);
    // The type of the field decides which component "." stands for: here the CanvasGroup, while
    // the same "." in the Check object's graphic gives its Image.
    EXPECT_EQ(fade->group.Get(), root->GetComponent<CanvasGroup>());
    EXPECT_EQ(fade->visibleConfigs.Ease, "OutQuad");
    EXPECT_FLOAT_EQ(fade->visibleConfigs.TimeDo, 0.25f);
    EXPECT_FLOAT_EQ(fade->hiddenConfigs.Alpha, 0);
    // This field and the one below belong to different levels: the flag sits on the component, the
    // position inside its visibleConfigs.
    EXPECT_FALSE(root->GetComponent<GraphicMove>()->ControlByGUIAnim);
    EXPECT_EQ(root->GetComponent<GraphicMove>()->visibleConfigs.AnchorPosition, Vector2(0, 10));
    EXPECT_FLOAT_EQ(root->GetComponent<GraphicScale>()->delayPlay, 0.2f);
    // The z value stays 1 while x and y are halved, so a mix-up in the order of the three numbers
    // would show.
    EXPECT_EQ(root->GetComponent<GraphicScale>()->hiddenConfigs.Scale, Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(root->GetComponent<ToggleAlphaGroup>()->canvasGroup.Get(), root->GetComponent<CanvasGroup>());

    auto* rate = root->GetComponent<RateGUI>();
    EXPECT_EQ(rate->minStar, 3);
    EXPECT_FLOAT_EQ(rate->timeDelayClose, 1.5f);
    // Both pictures are needed further down, where the sound button's sprites are compared with
    // them; an empty pair would compare equal and prove nothing.
    ASSERT_TRUE(rate->activeSprite && rate->deactiveSprite);
    // The name is that of the file in the test folder, "On", not of the source picture "StarOn".
    EXPECT_EQ(rate->activeSprite->name, "On");
    // The size is asserted before the list is indexed, so a list that was not read ends the test
    // instead of reading past its end.
    ASSERT_EQ(rate->stars.size(), 1u);
    EXPECT_EQ(rate->stars[0].Get(), child("Star").GetComponent<RateStar>());
    // The value is the one written in the template. It is not derived from the position in the
    // list, which is 0 here.
    EXPECT_EQ(rate->stars[0]->star, 2);
    EXPECT_EQ(rate->stars[0]->starImage.Get(), child("Star").GetComponent<Image>());
    ASSERT_EQ(rate->closeButtons.size(), 1u);
    // The Sound object carries several components, so the reference has to pick out the Button
    // among them.
    EXPECT_EQ(rate->closeButtons[0].Get(), child("Sound").GetComponent<Button>());

    auto* toggle = child("Check").GetComponent<Toggle>();
    // The state and the interactable flag are read through methods, so this checks what the toggle
    // reports after loading.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->interactable());
    EXPECT_EQ(toggle->graphic.Get(), child("Check").GetComponent<Image>());

    auto* slider = child("Volume").GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->maxValue, 10);
    EXPECT_TRUE(slider->wholeNumbers);
    // 4 is a whole number between 0 and 10, so neither the limits nor wholeNumbers gives a reason
    // to change it.
    EXPECT_FLOAT_EQ(slider->value(), 4);
    // The template holds 2, which must map to this enumerator; reordering the enumeration would
    // change what existing templates mean.
    EXPECT_EQ(slider->direction, SliderDirection::BottomToTop);
    EXPECT_EQ(slider->fillRect.Get(), child("Volume/Fill").GetComponent<RectTransform>());
    // Six hex digits give red, green and blue; alpha is filled in as 1.
    EXPECT_EQ(slider->colors.pressedColor, Color(1, 0, 0, 1));

    auto* scroll = child("List").GetComponent<ScrollRect>();
    EXPECT_FALSE(scroll->horizontal);
    // Written as 0 in the template. As with the slider's direction, the number is tied to the
    // order of the enumeration.
    EXPECT_EQ(scroll->movementType, MovementType::Unrestricted);
    EXPECT_EQ(scroll->content.Get(), child("List/Content").GetComponent<RectTransform>());

    auto* sound = child("Sound").GetComponent<ToggleButton>();
    EXPECT_TRUE(sound->isActive);
    ASSERT_EQ(sound->configs.size(), 1u);
    // A reference is enough, since the list is not changed while it is in use.
    const ToggleConfigs& look = sound->configs[0];
    EXPECT_EQ(look.MainImage.Get(), child("Sound").GetComponent<Image>());
    EXPECT_TRUE(look.SetNativeSize && look.HasTitle);
    EXPECT_EQ(look.ActiveSprite, rate->activeSprite) << "one picture, shared";
    EXPECT_EQ(look.DisableSprite, rate->deactiveSprite);
    // The Label is a child of Sound, so "./Label" inside a list entry is still resolved from the
    // object that holds the ToggleButton.
    EXPECT_EQ(look.TitleText.Get(), child("Sound/Label").GetComponent<Text>());
    EXPECT_EQ(look.ActiveTitle, "ON");
    EXPECT_EQ(look.DisableTitle, "OFF");

    // No countdown has been started: the 90 seconds come straight from the template.
    EXPECT_EQ(child("Clock").GetComponent<Timer>()->CurrentSecond(), 90);
    EXPECT_EQ(child("Clock").GetComponent<Timer>()->CountDownText(), child("Clock").GetComponent<Text>());
    auto* edge = child("Edge").GetComponent<ImageFillFollow>();
    // followImage and imageRect have the same path, "../Check", yet receive different components,
    // the Image and the RectTransform, by the type of each field.
    EXPECT_EQ(edge->followImage.Get(), child("Check").GetComponent<Image>());
    EXPECT_EQ(edge->imageRect.Get(), child("Check").GetComponent<RectTransform>());
}

// The reward bar, its flying icon and the screen markers, as a HUD and a scene would hold them.
TEST_F(WidgetTemplateTest, TheRewardBarAndTheMarkersReadTheirFieldsFromTemplates) {
    std::filesystem::create_directories(folder / "Textures");
    std::filesystem::copy_file(SKYCLIMB_CONTENT_DIR "/Textures/UI/Coin.png", folder / "Textures/Coin.png");
    // The HUD below never mentions this file. A live bar looks for it under this exact path, so
    // renaming it would break the last part of the bar's check.
    Write("Prefabs/JumpIcon", R"({"components": [{"type": "RectTransform"}, {"type": "JumpIcon", "iconImage": "./Icon"}],
      "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
    // The flag is set here so that the gate, which only names this file, can be shown to reach its
    // contents.
    Write("Prefabs/Marker", R"({"components": [{"type": "RectTransform"}, {"type": "TransformFollowerUI",
      "notFollowByTransform": true}]})");
    // The manager points at a child and at a component on its own object, while the bar sits one
    // level down and resolves "./Icon" from there.
    Write("GUI/Hud", R"({
      "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "TransformFollowerManager", "worldFollowerParent": "./Markers", "mainCavas": "."}],
      "children": [
        {"name": "Markers", "components": [{"type": "RectTransform"}]},
        {"name": "CoinBar", "components": [{"type": "RectTransform"},
          {"type": "GetPointBar", "destination": "./Icon", "icon": "Textures/Coin", "jumpPower": 80,
           "jumpRange": 40, "timeIncrease": 0.1, "totalTimeRoot": 0.8}],
         "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})");
    // This object has no RectTransform: it belongs to a scene, not to a canvas, and refers to a UI
    // prefab by its content path.
    Write("Prefabs/Gate", R"({"components": [{"type": "BasicFP", "followerPrefab": "Prefabs/Marker"}]})");

    GameObject* hud = Resources::Load<GameObject>("GUI/Hud");
    ASSERT_NE(hud, nullptr) << (Resources::AllErrors().empty() ? "" : Resources::AllErrors()[0].Message());
    auto* bar = hud->transform().Find("CoinBar")->gameObject().GetComponent<KeloExtension::UI::GetPointBar>();
    // The bar's own Icon child is the target, so the path from the root is CoinBar/Icon.
    EXPECT_EQ(bar->destination.Get(), hud->transform().Find("CoinBar/Icon")->gameObject().GetComponent<RectTransform>());
    ASSERT_TRUE(bar->icon);
    // As with the tab's picture, the size is not in the template and comes with the copied file.
    EXPECT_EQ(bar->icon->size, Vector2(72, 72));
    EXPECT_FLOAT_EQ(bar->jumpPower, 80);
    EXPECT_FLOAT_EQ(bar->jumpRange, 40);
    EXPECT_FLOAT_EQ(bar->timeIncrease, 0.1f);
    EXPECT_FLOAT_EQ(bar->totalTimeRoot, 0.8f);
    auto* manager = hud->GetComponent<TransformFollowerManager>();
    EXPECT_EQ(manager->worldFollowerParent.Get(), hud->transform().Find("Markers")->gameObject().GetComponent<RectTransform>());
    EXPECT_EQ(manager->mainCavas.Get(), hud->GetComponent<Canvas>());

    // A live bar takes its flying icon from the content.
    GameObject* live = Instantiate(*hud);
    auto* liveBar = live->transform().Find("CoinBar")->gameObject().GetComponent<KeloExtension::UI::GetPointBar>();
    EXPECT_EQ(liveBar->iconPrefab.Get(), Resources::Load<JumpIcon>("Prefabs/JumpIcon"));

    // Asking for a component type returns that component of the loaded prefab directly, with no
    // GetComponent call.
    auto* gate = Resources::Load<BasicFP>("Prefabs/Gate");
    ASSERT_NE(gate, nullptr);
    // Asserted before the next line reads through the reference.
    ASSERT_NE(gate->followerPrefab.Get(), nullptr);
    // The value is true only in the Marker file, so this shows that the reference was followed
    // into a second prefab.
    EXPECT_TRUE(gate->followerPrefab->notFollowByTransform);
}

} // namespace
