/*
 * Shows the saved best times and passes ghost files out and in through the platform's file
 * exchange. Each opening reads the bests afresh and fits the buttons to whether the platform can
 * pick files. Share and Load both end in Say, which shows the player a short message, logs the
 * detailed reason and starts the countdown that Update uses to clear the line.
 */
#include "game/screens/GhostGUIC.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/FileExchange.h"
#include "engine/ui/RectTransform.h"
#include "game/data/LandDataC.h"
#include "game/flow/LandManagerC.h"
#include "game/race/GhostExchange.h"
#include "game/race/PersonalBests.h"
#include "game/race/RaceTime.h"

#include <utility>

namespace {

void ShowLandBest(engine::Text& text, const std::string& land, const std::optional<BestTime>& best) {
    if (!best) return text.SetPattern("{0}: no best yet", {land});
    text.SetPattern("{0}: {1}, set {2}", {land, RaceTime::Text(best->seconds), RaceTime::Day(best->date)});
}

void ShowCourseBest(engine::Text& text, const std::optional<BestTime>& best) {
    if (!best) return text.SetText("Course: not climbed whole yet");
    text.SetPattern("Course: {0}, set {1}", {RaceTime::Text(best->seconds), RaceTime::Day(best->date)});
}

} // namespace

void GhostGUIC::SetUp() {
    BasePopupGUI::SetUp();
    engine::Ref<GhostGUIC> self(this);
    if (shareButton)
        shareButton->onClick.Subscribe([self] {
            if (self) self->Share();
        });
    if (loadButton)
        loadButton->onClick.Subscribe([self] {
            if (self) self->Load();
        });
}

void GhostGUIC::Open() {
    BasePopupGUI::Open();
    ShowBests();
    // Without a file picker (the desktop) ghosts come in on the command line.
    const bool canPick = engine::FileExchange::CanPick();
    if (loadButton) loadButton->gameObject().SetActive(canPick);
    // Alone, the share button stands in the middle.
    if (auto* share = shareButton ? shareButton->GetComponent<engine::RectTransform>() : nullptr) {
        // Remembered on the first opening only, before the line below can overwrite it with 0;
        // read again later, the place beside the load button could be lost.
        if (!shareX) shareX = share->anchoredPosition.x;
        share->anchoredPosition.x = canPick ? *shareX : 0;
    }
    // With no time left Update leaves the text alone, so the command-line hint set below stays
    // until Say replaces it.
    messageLeft = 0;
    if (messageText) messageText->SetText(canPick ? "" : "Load a shared ghost with --import-ghost FILE");
}

void GhostGUIC::ShowBests() {
    const LandManagerC* lands = LandManagerC::Ins();
    // The land is null when there is no manager or the player stands on none; its line is then
    // blanked, while the course line does not depend on it.
    const LandDataC* land = lands ? lands->StandingLand() : nullptr;
    if (landBestText) {
        if (land) ShowLandBest(*landBestText, land->Name, PersonalBests::Get(RaceScope::Land, land->ID));
        else landBestText->SetText("");
    }
    if (courseBestText) ShowCourseBest(*courseBestText, PersonalBests::Get(RaceScope::Course, ""));
}

void GhostGUIC::Update() {
    // Stops here once the countdown has run out, so the text is cleared once and not on every
    // later frame.
    if (messageLeft <= 0) return;
    messageLeft -= engine::Time::UnscaledDeltaTime();
    if (messageLeft <= 0 && messageText) messageText->SetText("");
}

void GhostGUIC::Say(std::string message, std::initializer_list<std::string> values, const std::string& detail) {
    engine::Log::Info("GhostGUIC: " + detail);
    if (messageText) messageText->SetPattern(std::move(message), values);
    messageLeft = messageSeconds;
}

void GhostGUIC::Share() {
    const LandManagerC* lands = LandManagerC::Ins();
    const LandDataC* land = lands ? lands->StandingLand() : nullptr;
    if (!land) return;
    const GhostExchange::Exported exported = GhostExchange::ExportBest(land->ID);
    if (!exported.error.empty()) return Say("No best of {0} to share yet", {land->Name}, exported.error);
    std::string where;
    // The exchange fills `where` either way: on failure it goes to the log as the reason, on
    // success it tells where the ghost went.
    if (!engine::FileExchange::Offer(GhostExchange::FileName(land->ID), exported.bytes, where))
        return Say("The ghost could not be shared", {}, "the ghost of " + land->ID + " was not handed over: " + where);
    // A file written on this machine is named, so the player can find it.
    const bool picked = engine::FileExchange::CanPick();
    Say(picked ? "Ghost of {0} shared" : "Ghost saved to {0}", {picked ? land->Name : where}, "the best ghost of " + land->ID + " went to " + where);
}

void GhostGUIC::Load() {
    engine::Ref<GhostGUIC> self(this);
    engine::FileExchange::Pick(".ghost", GhostRecording::MaxPackedBytes, [self](std::string bytes, std::string error) {
        // The answer may come after the screen is gone; the file is then dropped before Import
        // sees it.
        if (!self) return;
        // An error from the picker skips Import and becomes a read result without a ghost, so both
        // kinds of failure take the one refusal path below.
        GhostReadResult read = error.empty() ? GhostExchange::Import(bytes) : GhostReadResult{std::nullopt, std::move(error)};
        if (!read.ghost) return self->Say("That file is not a ghost of this game", {}, "the picked file was refused: " + read.error);
        self->Say("Ghost loaded: raced on its land", {}, "a ghost of " + read.ghost->landID + " (" + RaceTime::Text(read.ghost->seconds) + ") is kept");
    });
}
