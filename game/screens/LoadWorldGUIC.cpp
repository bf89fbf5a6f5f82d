/*
 * Fills the loading screen on each opening with the model of the skin in use, a title for the
 * destination and a progress of zero. From then on the land manager's progress event drives the
 * text and the bar. The subscription is made once in SetUp and dropped in OnDestroy, because its
 * handler captures this screen directly.
 */
#include "game/screens/LoadWorldGUIC.h"

#include "extension/PoolObjects.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/SkinDataC.h"
#include "game/flow/LandManagerC.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterModelC.h"
#include "game/screens/CharacterPreviewC.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

void LoadWorldGUIC::SetUp() {
    BaseGUI::SetUp();
    // A preview's stage replaces any modelParent set in the template.
    if (preview) modelParent = &preview->Stage().gameObject();
    progressToken = LandManagerC::OnUpdateLoadingProgress.Subscribe([this](float p) { UpdateLoadPercent(p); });
}

void LoadWorldGUIC::OnDestroy() { LandManagerC::OnUpdateLoadingProgress.Unsubscribe(progressToken); }

void LoadWorldGUIC::Open() {
    BaseGUI::Open();
    ShowModel();
    ShowDestination();
    UpdateLoadPercent(0);
}

void LoadWorldGUIC::ShowDestination() {
    // Opened as the land manager starts loading: it names the world to load, while the player
    // still stands in the world being left.
    const LandManagerC* lands = LandManagerC::Ins();
    const DataManagerC* data = DataManagerC::Ins();
    const ListWorldDataC* worlds = data ? data->Worlds() : nullptr;
    const WorldDatasC* to = lands ? lands->currentWorld : nullptr;
    if (!to || !worlds) return;
    const LandDataC* standing = lands->StandingLand();
    const WorldDatasC* from = standing ? worlds->FindWorld(*standing) : nullptr;
    // Position of a world in the course order. A world absent from the list gets Datas.size(), one
    // past the last.
    auto place = [&](const WorldDatasC* world) {
        const auto at = std::find(worlds->Datas.begin(), worlds->Datas.end(), world);
        return at - worlds->Datas.begin();
    };
    // Going from position 1 to 2 counts as upward and shows the fixed texts; from 2 to 0, or from
    // an unknown place, the destination's own name and description appear.
    const bool upward = from && place(to) > place(from);
    std::string name = to->Name;
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (titleText) titleText->SetText(upward ? nextTitle : name);
    if (subtitleText) subtitleText->SetText(upward ? nextSubtitle : to->Description);
}

void LoadWorldGUIC::ShowModel() {
    // The old model goes back to the pool before the lookup, so an early return leaves the stage
    // empty rather than showing a former skin.
    if (currentModel) currentModel->Recyle();
    currentModel = nullptr;
    const DataManagerC* data = DataManagerC::Ins();
    const auto* skin = data && data->ShopSkins() ? dynamic_cast<SkinDataC*>(data->ShopSkins()->Using()) : nullptr;
    auto* prefab = skin && skin->ModelPrefab ? dynamic_cast<CharacterModelC*>(skin->ModelPrefab.Get()) : nullptr;
    if (!prefab || !modelParent) return;
    CharacterModelC* model = KeloExtension::PoolObjects::Ins()->Spawn(prefab, &modelParent->transform());
    currentModel = model;
    if (!model) return;
    if (CharacterAnimatorC* animator = model->Animator()) animator->ChangeSetState(AnimationState::HardFalling);
    model->transform().SetLocalScale(engine::math::One);
    model->transform().SetLocalRotation(engine::math::Identity());
}

void LoadWorldGUIC::UpdateLoadPercent(float percent) {
    if (loadingPercent) loadingPercent->SetPattern("Loading: {0}%", {PercentText(percent)});
    // The bar takes the raw fraction, while the text above takes it as a percentage.
    if (progressFill) progressFill->SetFillAmount(percent);
}

std::string LoadWorldGUIC::PercentText(float percent) {
    // Hundredths, ties to even, from the value as a double so 1/3 reads 33.33.
    const double hundredths = std::nearbyint(static_cast<double>(percent) * 10000.0);
    char buffer[32];
    // A third gives 3333 hundredths and prints as "33.33"; a half gives 5000 and prints as
    // "50.00".
    std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100.0);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point stops the loop above, so zeros of the whole part survive: "50.00" becomes "50."
    // and then "50".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
