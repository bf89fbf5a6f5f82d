#include "api/remoteconfig/NoInternetGUI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/HttpClient.h"
#include "engine/services/ServiceSettings.h"

#include <memory>

namespace API::RemoteConfig {

void NoInternetGUI::Start() { ShowPopup(false); }

void NoInternetGUI::Update() {
    if (isRequesting || engine::Time::ScaledTime() < FirstProbeTime) return;
    if (engine::ServiceSettings::Get().connectivityProbeUrl.empty()) {
        if (!loggedNoAddress) engine::Log::Info("Connectivity probe off: no probe address is set");
        loggedNoAddress = true;
        return;
    }
    StartCoroutine(IERequest());
}

engine::Routine NoInternetGUI::IERequest() {
    isRequesting = true;
    // The answer outlives this routine if the object goes first; it only writes the shared slot.
    auto result = std::make_shared<std::optional<engine::HttpResult>>();
    engine::HttpRequest request;
    request.url = engine::ServiceSettings::Get().connectivityProbeUrl;
    request.timeoutSeconds = engine::ServiceSettings::Get().httpTimeoutSeconds;
    request.maxBodyBytes = 64 * 1024; // the body is never read; a long one still means online
    engine::HttpClient::Get().Send(std::move(request), [result](const engine::HttpResponse& response) { *result = response.result; });
    co_await engine::WaitForSeconds(timeDelay);
    co_await engine::WaitUntil([result] { return result->has_value(); });
    isRequesting = false;
    const engine::HttpResult outcome = **result;
    ShowPopup(outcome == engine::HttpResult::ConnectionError || outcome == engine::HttpResult::TimedOut);
}

void NoInternetGUI::ShowPopup(bool offline) {
    if (popup) popup->SetActive(offline);
}

} // namespace API::RemoteConfig
