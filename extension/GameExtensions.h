// Start-of-application work (frame rate, screen awake, login days) and the store-rating offer.
#pragma once

#include <functional>
#include <string>

namespace KeloExtension {

class GameExtensions {
public:
    // Whether this start is the first on its calendar day; decided once by `CheckFirstSession`.
    static inline bool IsFirstSessionInDay = false;

    // Opens the rate screen; set by the screen controller's side. Nothing opens while it is empty.
    static inline std::function<void()> openRateScreen;
    // Opens a web address on the device; set by the platform. While empty the address is logged.
    static inline std::function<void(const std::string&)> openUrl;

    // Run once per application start, after the first scene has loaded.
    static void OnGameStart();
    // The target frame rate becomes the screen's refresh rate, or 30 when the player saves battery
    // (PlayerDatas::FrameRate) and the screen is faster.
    static void SetMobileFPS();
    // Counts a login day when today is a later calendar day than the last start, then records
    // this start.
    static void CheckFirstSession();
    // Counts one more rating opportunity and offers the rate screen on the first and fifth.
    static void RateApp();
    static bool CanRate();
    // Marks the app rated (whatever the player then does) and opens its store page.
    static void OpenGoogleStore();
    // The product name in lower case with spaces as "_".
    static std::string ProductNameSimplified();
    static std::string StorePageUrl();
};

} // namespace KeloExtension
