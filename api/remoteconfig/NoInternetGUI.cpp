#include "api/remoteconfig/NoInternetGUI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/HttpClient.h"
#include "engine/services/ServiceSettings.h"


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
    probeResult.reset();
    engine::HttpRequest request;
    request.url = engine::ServiceSettings::Get().connectivityProbeUrl;
    request.timeoutSeconds = engine::ServiceSettings::Get().httpTimeoutSeconds;
    request.discardBody = true; // never read; a long one still means online
    // The answer may come after this component is gone: the reference then reads empty.
    engine::HttpClient::Get().Send(std::move(request), [self = engine::Ref<NoInternetGUI>(this)](const engine::HttpResponse& response) {
        if (self) self->probeResult = response.result;
    });
    co_await engine::WaitForSeconds(timeDelay);
    co_await engine::WaitUntil([this] { return probeResult.has_value(); });
    isRequesting = false;
    // A redirect is what a captive portal answers: the internet is not reached.
    ShowPopup(*probeResult == engine::HttpResult::ConnectionError || *probeResult == engine::HttpResult::TimedOut ||
              *probeResult == engine::HttpResult::Redirected);
}

void NoInternetGUI::ShowPopup(bool offline) {
    if (popup) popup->SetActive(offline);
}

} // namespace API::RemoteConfig
