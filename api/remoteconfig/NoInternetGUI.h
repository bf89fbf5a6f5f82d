// Keeps probing a web address (a setting) and shows an offline popup while the device cannot
// reach it. Probes run one after another from 5.5 s of game time on, each waiting `timeDelay`
// seconds of game time before it reads its answer, so a paused game pauses probing. An
// unreachable server (no connection, no answer in time) and a redirect (a captive portal's
// answer) count as offline: any other HTTP answer, even an error status, is online. It neither pauses the game nor holds adverts back.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/services/HttpClient.h"

#include <optional>

namespace API::RemoteConfig {

class NoInternetGUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> popup;
    float timeDelay = 1;
    bool isRequesting = false;

    static constexpr float FirstProbeTime = 5.5f;

    void Start() override;
    void Update() override;

    static void Describe(engine::FieldList& f) {
        f.field("popup", &NoInternetGUI::popup).field("timeDelay", &NoInternetGUI::timeDelay).Range(0, 3600);
    }

private:
    engine::Routine IERequest();
    void ShowPopup(bool offline);

    bool loggedNoAddress = false;
    std::optional<engine::HttpResult> probeResult; // the running probe's outcome, once it has come
};
ENGINE_SERIALIZABLE(NoInternetGUI);

} // namespace API::RemoteConfig
