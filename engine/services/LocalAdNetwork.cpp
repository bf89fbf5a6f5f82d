/*
 * Plays the part of an advert network with timers and random draws. Load starts a timer in the
 * slot of its format, BeginFrame settles it when due, and a successful load leaves the slot ready
 * for Show or, for the banner, for PlaceBanner. Show puts up one full-screen advert and pauses the
 * application, and CloseShowing undoes both. Results reach the game through the events of each
 * format, whose handlers may call back into this class, so state is updated before an event is
 * raised.
 */
#include "engine/services/LocalAdNetwork.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void Report(const std::string& line) { Log::Info("[Local ad network] " + line); }

double Now() { return Time::UnscaledTimeAsDouble(); }

} // namespace

LocalAdNetwork::LocalAdNetwork() { Application::Instance().AddSystem(*this); }

// The advert screen and the banner hold callbacks that capture this, so both are destroyed along
// with the network.
LocalAdNetwork::~LocalAdNetwork() {
    Application::Instance().RemoveSystem(*this);
    // The scene may already be gone (engine reset); the references then read as empty.
    if (showing) Destroy(&showing->gameObject());
    if (bannerObject) Destroy(bannerObject.Get());
}

const LocalAdNetworkSettings& LocalAdNetwork::Settings() const {
    if (auto* settings = Resources::Load<LocalAdNetworkSettings>(SettingsPath)) return *settings;
    return fallback;
}

const AdFormatSettings& LocalAdNetwork::FormatSettings(AdFormat format) {
    const LocalAdNetworkSettings& s = Settings();
    switch (format) {
    case AdFormat::Interstitial: return s.interstitial;
    case AdFormat::Rewarded: return s.rewarded;
    case AdFormat::AppOpen: return s.appOpen;
    case AdFormat::Banner: return s.banner;
    }
    return s.interstitial;
}

// The draw lies from 0 up to but not including 1, so a rate of 0.25 succeeds about one time in
// four.
bool LocalAdNetwork::Chance(float rate) {
    if (rate <= 0) return false;
    if (rate >= 1) return true;
    return std::uniform_real_distribution<float>(0, 1)(random) < rate;
}

AdInfo LocalAdNetwork::Info(AdFormat format, const std::string& unit) {
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.format = format;
    info.networkName = Settings().networkName;
    info.revenue = FormatSettings(format).revenue;
    return info;
}

void LocalAdNetwork::Initialize(std::function<void(const SdkConfiguration&)> done) {
    initDone = std::move(done);
    initPending = true;
    initDue = Now() + Settings().initLatency;
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnit) {
    Slot& slot = slots[static_cast<int>(format)];
    slot.unit = adUnit;
    // A format has one slot: a load under way or an advert already waiting is not started again,
    // but it passes to the unit just named.
    if (slot.loading || slot.ready) return;
    slot.loading = true;
    slot.due = Now() + FormatSettings(format).loadLatency;
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& adUnit) const {
    const Slot& slot = slots[static_cast<int>(format)];
    return slot.ready && slot.unit == adUnit;
}

void LocalAdNetwork::BeginFrame() {
    const double now = Now();
    if (initPending && now >= initDue) {
        initPending = false;
        initialized = true;
        Report("initialised");
        SdkConfiguration configuration{Settings().countryCode};
        if (auto done = std::move(initDone)) done(configuration);
    }
    for (int i = 0; i < 4; ++i)
        if (slots[i].loading && now >= slots[i].due) FinishLoad(static_cast<AdFormat>(i));
}

void LocalAdNetwork::FinishLoad(AdFormat format) {
    Slot& slot = slots[static_cast<int>(format)];
    // Cleared before the events, so a handler of OnLoadFailed can call Load at once; ready is
    // likewise set before OnLoaded, so its handler can call Show.
    slot.loading = false;
    if (!Chance(FormatSettings(format).fillRate)) {
        Events(format).OnLoadFailed.Invoke(slot.unit, AdError{204, "NoFill", "no advert to fill the request"});
        return;
    }
    slot.ready = true;
    Events(format).OnLoaded.Invoke(Info(format, slot.unit));
    if (format == AdFormat::Banner) PlaceBanner();
}

void LocalAdNetwork::Show(AdFormat format, const std::string& adUnit) {
    Slot& slot = slots[static_cast<int>(format)];
    AdInfo info = Info(format, adUnit);
    if (showing) {
        Events(format).OnDisplayFailed.Invoke(info, AdError{-23, "FullscreenAdAlreadyShowing", "another advert is on screen"});
        return;
    }
    if (!IsReady(format, adUnit)) {
        Events(format).OnDisplayFailed.Invoke(info, AdError{-24, "AdNotReady", "no advert loaded for " + adUnit});
        return;
    }
    // The advert is used up here, before the display can fail, so a failed show also needs a new
    // Load.
    slot.ready = false;
    if (Chance(FormatSettings(format).displayFailureRate)) {
        Events(format).OnDisplayFailed.Invoke(info, AdError{-5201, "DisplayFailed", "the advert failed to display"});
        return;
    }
    const LocalAdNetworkSettings& settings = Settings();
    auto* screen = Resources::Load<HouseAdvertScreen>(settings.screen);
    HouseAdvertScreen* shown = screen ? Instantiate(*screen) : nullptr;
    if (!shown) {
        Report("the advert screen '" + settings.screen + "' did not load");
        Events(format).OnDisplayFailed.Invoke(info, AdError{-5201, "DisplayFailed", "no advert screen"});
        return;
    }
    shown->gameObject().MarkDontDestroyOnLoad();
    HouseAdvert advert;
    // Adverts take turns: with three of them the index runs 0, 1, 2, 0. With none, a default
    // HouseAdvert is shown.
    if (!settings.adverts.empty()) advert = settings.adverts[nextAdvert++ % settings.adverts.size()];
    const bool rewarded = format == AdFormat::Rewarded;
    shown->Present(advert, FormatSettings(format).countdown, rewarded);
    // Setting the callbacks after Present is in time, because the countdown ends in Update at the
    // earliest, even when it is 0 seconds long.
    shown->onClose = [this](bool watchedToEnd) { CloseShowing(watchedToEnd); };
    shown->onClick = [this, info] {
        Report("advert tapped: the store page would open");
        Events(info.format).OnClicked.Invoke(info);
    };
    if (rewarded) shown->onCountdownEnd = [this, info] { Events(AdFormat::Rewarded).OnRewardReceived.Invoke(info); };
    showing = shown;
    showingFormat = format;
    showingUnit = adUnit;
    Application::Instance().Pause(true);
    Events(format).OnDisplayed.Invoke(info);
    Events(format).OnRevenuePaid.Invoke(info);
}

// Reached through the screen's onClose. The reward does not depend on watchedToEnd, as
// onCountdownEnd raises it when the countdown ends. The reference is emptied and the application
// resumed before OnHidden, so its handler can show the next advert.
void LocalAdNetwork::CloseShowing(bool watchedToEnd) {
    (void)watchedToEnd;
    if (!showing) return;
    Destroy(&showing->gameObject());
    showing = nullptr;
    Application::Instance().Pause(false);
    Events(showingFormat).OnHidden.Invoke(Info(showingFormat, showingUnit));
}

void LocalAdNetwork::CreateBanner(const std::string& adUnit, BannerPosition position) {
    bannerPosition = position;
    // No screen has this size, so the next BannerArea call works the area out for the new
    // position.
    bannerAreaScreen = {-1, -1};
    bannerCreated = true;
    Load(AdFormat::Banner, adUnit);
}

void LocalAdNetwork::SetBannerBackgroundColor(const std::string& adUnit, const Color& color) {
    (void)adUnit;
    bannerColor = color;
    PlaceBanner();
}

void LocalAdNetwork::ShowBanner(const std::string& adUnit) {
    (void)adUnit;
    if (!bannerCreated) return;
    // Read before bannerWanted changes: a repeated call while the banner is up pays nothing, while
    // showing it again after HideBanner counts as a new impression.
    const bool wasShown = bannerWanted && bannerObject;
    bannerWanted = true;
    PlaceBanner();
    if (!wasShown && bannerObject) {
        const AdInfo info = Info(AdFormat::Banner, slots[static_cast<int>(AdFormat::Banner)].unit);
        Events(AdFormat::Banner).OnRevenuePaid.Invoke(info);
    }
}

void LocalAdNetwork::HideBanner(const std::string& adUnit) {
    (void)adUnit;
    bannerWanted = false;
    if (bannerObject) bannerObject->SetActive(false);
}

namespace {
// Fractions of the screen a banner sits at, by position: the same fractions anchor its strip.
constexpr float BannerXs[] = {0, 0.5f, 1, 0.5f, 0, 1, 0, 0.5f, 1};
// Both tables are indexed by the value of BannerPosition, so their order must follow its
// enumerators; entry 7, for example, is x 0.5 and y 0.
constexpr float BannerYs[] = {1, 1, 1, 0.5f, 0.5f, 0.5f, 0, 0, 0};
} // namespace

UIRect LocalAdNetwork::BannerArea() const {
    if (!bannerCreated) return {};
    if (bannerAreaScreen != ScreenSizeVector()) {
        bannerArea = StripArea(Settings().bannerStrip, bannerPosition);
        bannerAreaScreen = ScreenSizeVector();
    }
    return bannerArea;
}

// Works from the template alone, so the area is known before a banner has been loaded or made.
UIRect LocalAdNetwork::StripArea(const std::string& path, BannerPosition position) {
    const auto* banner = Resources::Load<GameObject>(path);
    const Transform* first = banner && banner->transform().ChildCount() > 0 ? banner->transform().GetChild(0) : nullptr;
    const auto* strip = first ? first->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!strip) return {};
    const Vector2 screen = ScreenSizeVector();
    const auto* scaler = banner->GetComponent<CanvasScaler>();
    const Vector2 size = strip->sizeDelta * (scaler ? scaler->ComputeScaleFactor(screen) : 1.0f);
    const int p = static_cast<int>(position);
    // The fraction applies to the space the strip leaves free. On a 1000 by 2000 screen, a 320 by
    // 50 strip at scale 2 measures 640 by 100, so x 0.5 and y 0 give the corner (180, 0).
    return {{BannerXs[p] * (screen.x - size.x), BannerYs[p] * (screen.y - size.y)}, size};
}

GameObject* LocalAdNetwork::BannerStrip() const {
    return bannerObject && bannerObject->ActiveSelf() ? bannerObject.Get() : nullptr;
}

// Does nothing until the banner is both wanted and loaded, so ShowBanner may come before the load
// has finished; FinishLoad then calls this again. The object is made once and reused after hiding.
void LocalAdNetwork::PlaceBanner() {
    const Slot& slot = slots[static_cast<int>(AdFormat::Banner)];
    if (!bannerWanted || !slot.ready) return;
    if (!bannerObject) {
        const std::string& path = Settings().bannerStrip;
        auto* strip = Resources::Load<GameObject>(path);
        GameObject* made = strip ? Instantiate(*strip) : nullptr;
        if (!made) {
            Report("the banner strip '" + path + "' did not load");
            return;
        }
        made->MarkDontDestroyOnLoad();
        if (auto* button = made->GetComponentInChildren<Button>()) {
            const AdInfo info = Info(AdFormat::Banner, slot.unit);
            button->onClick.Subscribe([this, info] { Events(AdFormat::Banner).OnClicked.Invoke(info); });
        }
        bannerObject = made;
    }
    bannerObject->SetActive(true);
    // The strip is the first child of the banner's canvas; its anchors follow the position.
    if (Transform* first = bannerObject->transform().ChildCount() > 0 ? bannerObject->transform().GetChild(0) : nullptr) {
        if (auto* rect = first->gameObject().GetComponent<RectTransform>()) {
            const int p = static_cast<int>(bannerPosition);
            // Pivot and anchors share one fraction, so a zero offset puts the strip where
            // StripArea computes it.
            rect->anchorMin = rect->anchorMax = rect->pivot = Vector2{BannerXs[p], BannerYs[p]};
            rect->anchoredPosition = Vector2{0, 0};
        }
        if (auto* background = first->gameObject().GetComponent<Image>()) background->color = bannerColor;
    }
}

} // namespace engine
