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

std::string BestLine(const std::string& what, const std::optional<BestTime>& best, const char* none) {
    if (!best) return what + ": " + none;
    return what + ": " + RaceTime::Text(best->seconds) + ", set " + RaceTime::Day(best->date);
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
        if (!shareX) shareX = share->anchoredPosition.x;
        share->anchoredPosition.x = canPick ? *shareX : 0;
    }
    messageLeft = 0;
    if (messageText) messageText->SetText(canPick ? "" : "Load a shared ghost with --import-ghost FILE");
}

void GhostGUIC::ShowBests() {
    const LandManagerC* lands = LandManagerC::Ins();
    const LandDataC* land = lands ? lands->StandingLand() : nullptr;
    if (landBestText)
        landBestText->SetText(land ? BestLine(land->Name, PersonalBests::Get(RaceScope::Land, land->ID), "no best yet") : std::string());
    if (courseBestText) courseBestText->SetText(BestLine("Course", PersonalBests::Get(RaceScope::Course, ""), "not climbed whole yet"));
}

void GhostGUIC::Update() {
    if (messageLeft <= 0) return;
    messageLeft -= engine::Time::UnscaledDeltaTime();
    if (messageLeft <= 0 && messageText) messageText->SetText("");
}

void GhostGUIC::Say(const std::string& message, const std::string& detail) {
    engine::Log::Info("GhostGUIC: " + detail);
    if (messageText) messageText->SetText(message);
    messageLeft = messageSeconds;
}

void GhostGUIC::Share() {
    const LandManagerC* lands = LandManagerC::Ins();
    const LandDataC* land = lands ? lands->StandingLand() : nullptr;
    if (!land) return;
    const GhostExchange::Exported exported = GhostExchange::ExportBest(land->ID);
    if (!exported.error.empty()) return Say("No best of " + land->Name + " to share yet", exported.error);
    std::string where;
    if (!engine::FileExchange::Offer(GhostExchange::FileName(land->ID), exported.bytes, where))
        return Say("The ghost could not be shared", "the ghost of " + land->ID + " was not handed over: " + where);
    // A file written on this machine is named, so the player can find it.
    Say(engine::FileExchange::CanPick() ? "Ghost of " + land->Name + " shared" : "Ghost saved to " + where,
        "the best ghost of " + land->ID + " went to " + where);
}

void GhostGUIC::Load() {
    engine::Ref<GhostGUIC> self(this);
    engine::FileExchange::Pick(".ghost", GhostRecording::MaxPackedBytes, [self](std::string bytes, std::string error) {
        if (!self) return;
        GhostReadResult read = error.empty() ? GhostExchange::Import(bytes) : GhostReadResult{std::nullopt, std::move(error)};
        if (!read.ghost) return self->Say("That file is not a ghost of this game", "the picked file was refused: " + read.error);
        self->Say("Ghost loaded: raced on its land", "a ghost of " + read.ghost->landID + " (" + RaceTime::Text(read.ghost->seconds) + ") is kept");
    });
}
