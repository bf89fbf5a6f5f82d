/*
 * Runs the download prompt by switching between two groups, one asking and one showing progress.
 * Ask stores the caller's callback and the buttons answer through it. The download itself runs
 * elsewhere: the caller switches views with StartDownload and reports bytes to SetProgress, which
 * sets only a target that Update moves the bar towards.
 */
#include "game/screens/DownloadGUIC.h"

#include "engine/core/Time.h"
#include "extension/NumberExtension.h"

#include <algorithm>
#include <string>

void DownloadGUIC::SetUp() {
    BaseGUI::SetUp();
    engine::Ref<DownloadGUIC> self(this);
    if (downloadButton)
        downloadButton->onClick.Subscribe([self] {
            if (self) self->OnClickDownload();
        });
    if (closeButton)
        closeButton->onClick.Subscribe([self] {
            if (self) self->OnClickClose();
        });
}

void DownloadGUIC::SetSize(int64_t bytes) {
    if (sizeText) sizeText->SetPattern("Download {0}mb", {std::to_string(KeloExtension::NumberExtension::GetMbSize(bytes))});
}

void DownloadGUIC::Ask(bool fail, std::function<void(bool)> callback) {
    AskComplete = std::move(callback);
    if (startGroup) startGroup->SetActive(!fail);
    if (failGroup) failGroup->SetActive(fail);
    if (askGroup) askGroup->SetActive(true);
    if (downloadGroup) downloadGroup->SetActive(false);
}

void DownloadGUIC::StartDownload() {
    targetProgress = 0;
    if (downloadProgress) downloadProgress->SetFillAmount(0);
    if (askGroup) askGroup->SetActive(false);
    if (downloadGroup) downloadGroup->SetActive(true);
}

void DownloadGUIC::SetProgress(int64_t current, int64_t total) {
    // Divided as doubles, since whole-number division would give 0 until the end; a total of 0
    // counts as no progress.
    targetProgress = total > 0 ? static_cast<float>(static_cast<double>(current) / static_cast<double>(total)) : 0.0f;
    if (downloadingText)
        downloadingText->SetPattern("Dowloading: {0}/{1} Mb", {std::to_string(KeloExtension::NumberExtension::GetMbSize(current)),
                                                                  std::to_string(KeloExtension::NumberExtension::GetMbSize(total))});
}

void DownloadGUIC::Update() {
    if (!downloadProgress) return;
    const float fill = downloadProgress->FillAmount();
    // Closes part of the gap each frame: at 60 frames a second a quarter of it, so 0 towards 0.8
    // goes to 0.2, then 0.35. The clamp keeps frames longer than 1/15 second from overshooting.
    downloadProgress->SetFillAmount(fill + (targetProgress - fill) * std::clamp(engine::Time::DeltaTime() * 15.0f, 0.0f, 1.0f));
}

void DownloadGUIC::OnClickDownload() {
    if (AskComplete) AskComplete(true);
}

void DownloadGUIC::OnClickClose() {
    if (AskComplete) AskComplete(false);
    Close();
}
