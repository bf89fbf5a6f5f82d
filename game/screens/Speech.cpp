/*
 * Plays a list of lines one at a time. NextSpeech loads a line and starts a tween whose value is
 * the number of visible characters typed; ShowAll ends the typing and notes the time, after which
 * Update or a tap calls NextSpeech again. isTexting separates typing from waiting, so both of them
 * act on the right phase. Going past the last line runs the finish callback and hides the object.
 */
#include "game/screens/Speech.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace {
// A tag is "<...>"; a lone '<' that never closes is text.
size_t TagEnd(const std::string& line, size_t at) {
    if (line[at] != '<') return std::string::npos;
    const size_t close = line.find('>', at);
    return close == std::string::npos ? std::string::npos : close + 1;
}
// UTF-8: a character is a lead byte and its continuation bytes.
size_t CharEnd(const std::string& line, size_t at) {
    size_t end = at + 1;
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
    return end;
}
} // namespace

void Speech::Start() {
    engine::Ref<Speech> self(this);
    if (mainButton)
        mainButton->onClick.Subscribe([self] {
            if (self) self->OnClick();
        });
}

int Speech::VisibleLength(const std::string& line) {
    int count = 0;
    for (size_t at = 0; at < line.size();) {
        if (const size_t tag = TagEnd(line, at); tag != std::string::npos) {
            at = tag;
            continue;
        }
        at = CharEnd(line, at);
        ++count;
    }
    return count;
}

std::string Speech::VisiblePrefix(const std::string& line, int count) {
    size_t at = 0;
    int shown = 0;
    while (at < line.size()) {
        if (const size_t tag = TagEnd(line, at); tag != std::string::npos) {
            at = tag;
            continue;
        }
        // Tested after the tag branch, so tags that directly follow the last counted character
        // still go in: "<b>Hi</b>" gives "<b>H" for 1 and the whole string for 2.
        if (shown == count) break;
        at = CharEnd(line, at);
        ++shown;
    }
    return line.substr(0, at);
}

void Speech::StartConversation(std::vector<std::string> contents, std::function<void()> finish) {
    conversationContents = std::move(contents);
    onFinishConversation = std::move(finish);
    conversationIndex = -1;
    gameObject().SetActive(true);
    NextSpeech();
}

void Speech::NextSpeech() {
    ++conversationIndex;
    if (conversationIndex >= static_cast<int>(conversationContents.size())) {
        FinishConversation();
        return;
    }
    currentLine = conversationContents[static_cast<size_t>(conversationIndex)];
    // Each underscore becomes a line break in the working copy only, before the length is
    // measured.
    for (size_t at = currentLine.find('_'); at != std::string::npos; at = currentLine.find('_', at + 1)) currentLine[at] = '\n';
    textingTween.Kill();
    typed = 0;
    if (speechText) speechText->SetText("");
    const int length = VisibleLength(currentLine);
    isTexting = true;
    const float duration = timeDoText * static_cast<float>(length);
    // The negated test also catches a NaN. An empty line or a zero timeDoText has nothing to
    // animate and is shown complete; 20 characters at 0.05 take one second.
    if (!(duration > 0)) {
        ShowAll();
        return;
    }
    textingTween = engine::tween::Tween::To([this] { return typed; },
                                            [this](float value) {
                                                typed = value;
                                                if (speechText) speechText->SetText(VisiblePrefix(currentLine, static_cast<int>(std::floor(value))));
                                            },
                                            static_cast<float>(length), duration)
                       .SetEase(engine::tween::Ease::Linear)
                       .SetTarget(*this)
                       .OnComplete([this] { ShowAll(); });
}

void Speech::ShowAll() {
    textingTween.Kill();
    if (speechText) speechText->SetText(currentLine);
    isTexting = false;
    timeFinish = engine::Time::ScaledTime();
}

void Speech::Update() {
    if (conversationIndex < 0 || isTexting) return;
    // A line completed at 10 s with a wait of 1 gives way on the first frame past 11 s.
    if (engine::Time::ScaledTime() > timeFinish + maxTimeWait) NextSpeech();
}

void Speech::OnClick() {
    if (isTexting) ShowAll();
    else NextSpeech();
}

void Speech::FinishConversation() {
    textingTween.Kill();
    isTexting = false;
    std::function<void()> finish = onFinishConversation;
    if (finish) finish();
    gameObject().SetActive(false);
}
