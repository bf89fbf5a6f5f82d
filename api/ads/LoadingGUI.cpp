/*
 * Fills a progress bar while the start-up app-open decision is pending, then closes the screen.
 * StartLoad starts a slow fill and a coroutine that replaces it with a shorter one once the
 * decision is over. Either fill ends in IEEnd, which waits for the caller's condition before
 * showing the banner.
 */
#include "api/ads/LoadingGUI.h"

#include "api/ads/AdManager.h"
#include "engine/core/Log.h"

#include <string>

namespace API {

using Ads::AdManager;

namespace {

// Without an ad manager there is no app-open advert to wait for.
float MaxTimeLoadAOAInStart() {
    return AdManager::Ins() ? AdManager::Ins()->RemoteSettings.MaxTimeLoadAOAInStart : Ads::AdsRemoteSetting{}.MaxTimeLoadAOAInStart;
}
bool IsAOAShowed() { return !AdManager::Ins() || AdManager::Ins()->IsAOAShowed(); }

} // namespace

void LoadingGUI::Open() {
    BaseGUI::Open();
    StartLoad();
}

LoadingGUI* LoadingGUI::SetWait(std::function<bool()> wait) {
    Wait = std::move(wait);
    needWait = true;
    return this;
}

void LoadingGUI::StartLoad() {
    if (loadImage) loadImage->SetFillAmount(0);
    // One second longer than the manager's own limit, so its timeout normally comes first: 10
    // against 11 by default.
    const float time = MaxTimeLoadAOAInStart() + 1;
    engine::Log::Debug("Load in " + std::to_string(static_cast<int>(time)) + "s.");
    Load(time, 1, [this] { WaitEndLoad(); });
    StartCoroutine(IEWaitAppOpen());
}

void LoadingGUI::Load(float time, float amount, std::function<void()> finish) {
    loadTween.Kill();
    engine::Ref<engine::Image> image = loadImage;
    // The value lives outside the image so the tween still runs, and still finishes, without one.
    // It starts from the current fill, so a replacement does not jump back.
    auto fill = std::make_shared<float>(image ? image->FillAmount() : 0.0f);
    loadTween = engine::tween::Tween::To([fill] { return *fill; },
                                         [fill, image](float v) {
                                             *fill = v;
                                             if (image) image->SetFillAmount(v);
                                         },
                                         amount, time)
                    .SetEase("Linear")
                    .SetUpdate(engine::tween::UpdateType::Unscaled)
                    .SetTarget(*this)
                    .OnComplete(std::move(finish));
}

engine::Routine LoadingGUI::IEWaitAppOpen() {
    co_await engine::WaitUntil([] { return IsAOAShowed(); });
    // The slow fill got there first and has already started IEEnd.
    if (loadEnded) co_return;
    Load(endLoadTime, 1, [this] {
        loadEnded = true;
        StartCoroutine(IEEnd());
    });
}

void LoadingGUI::WaitEndLoad() {
    loadEnded = true;
    StartCoroutine(IEEnd());
}

engine::Routine LoadingGUI::IEEnd() {
    // Read only now, so SetWait may still be called after Open; an empty condition counts as met.
    if (needWait) co_await engine::WaitUntil([this] { return !Wait || Wait(); });
    if (AdManager* ads = AdManager::Ins()) ads->ShowBanner();
    Close();
}

} // namespace API
