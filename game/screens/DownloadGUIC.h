// The prompt for downloadable content: asks first (or says that the last try failed), then shows
// the download's progress, which the caller reports. The caller hears the player's answer.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extension/gui/BaseGUI.h"

#include <cstdint>
#include <functional>

class DownloadGUIC : public KeloExtension::GUI::BaseGUI {
public:
    engine::Ref<engine::Text> sizeText;
    engine::Ref<engine::Text> downloadingText;
    engine::Ref<engine::GameObject> askGroup;
    engine::Ref<engine::GameObject> startGroup;
    engine::Ref<engine::GameObject> failGroup;
    engine::Ref<engine::GameObject> downloadGroup;
    engine::Ref<engine::Image> downloadProgress;
    engine::Ref<engine::Button> downloadButton;
    engine::Ref<engine::Button> closeButton;
    // True when the player chose to download, false when the prompt was closed.
    std::function<void(bool)> AskComplete;
    float targetProgress = 0;

    // "Download 3mb", the size rounded up to whole mebibytes.
    void SetSize(int64_t bytes);
    void Ask(bool fail, std::function<void(bool)> callback);
    void StartDownload();
    void SetProgress(int64_t current, int64_t total);
    void OnClickDownload();
    void OnClickClose();

    void Update() override;

    static void Describe(engine::FieldList& f) {
        f.field("sizeText", &DownloadGUIC::sizeText).field("downloadingText", &DownloadGUIC::downloadingText)
            .field("askGroup", &DownloadGUIC::askGroup).field("startGroup", &DownloadGUIC::startGroup)
            .field("failGroup", &DownloadGUIC::failGroup).field("downloadGroup", &DownloadGUIC::downloadGroup)
            .field("downloadProgress", &DownloadGUIC::downloadProgress)
            .field("downloadButton", &DownloadGUIC::downloadButton).field("closeButton", &DownloadGUIC::closeButton);
    }

protected:
    void SetUp() override;
};
ENGINE_SERIALIZABLE(DownloadGUIC);
