#include "game/screens/LoadWorldGUIC.h"

#include "extension/PoolObjects.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/SkinDataC.h"
#include "game/flow/LandManagerC.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterModelC.h"
#include "game/screens/CharacterPreviewC.h"

#include <cmath>
#include <cstdio>

void LoadWorldGUIC::SetUp() {
    BaseGUI::SetUp();
    if (preview) modelParent = &preview->Stage().gameObject();
    progressToken = LandManagerC::OnUpdateLoadingProgress.Subscribe([this](float p) { UpdateLoadPercent(p); });
}

void LoadWorldGUIC::OnDestroy() { LandManagerC::OnUpdateLoadingProgress.Unsubscribe(progressToken); }

void LoadWorldGUIC::Open() {
    BaseGUI::Open();
    ShowModel();
    UpdateLoadPercent(0);
}

void LoadWorldGUIC::ShowModel() {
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
    if (progressFill) progressFill->SetFillAmount(percent);
}

std::string LoadWorldGUIC::PercentText(float percent) {
    // Hundredths, ties to even, from the value as a double so 1/3 reads 33.33.
    const double hundredths = std::nearbyint(static_cast<double>(percent) * 10000.0);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100.0);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
