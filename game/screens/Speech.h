// A speech bubble that tells a conversation line by line, typing each line out; a tap completes
// the line being typed, or moves on. A complete line gives way to the next by itself after a
// pause. Typing and waiting use game time, so a paused game holds the bubble.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

class Speech : public engine::Component {
public:
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> speechText;
    float timeDoText = 0.05f; // seconds per character
    float maxTimeWait = 1;    // seconds a complete line stays before the next
    std::vector<std::string> conversationContents;
    int conversationIndex = -1;
    std::function<void()> onFinishConversation;
    engine::tween::OwnedTween textingTween;
    bool isTexting = false;
    float timeFinish = 0;

    void StartConversation(std::vector<std::string> contents, std::function<void()> finish);
    void NextSpeech();
    void OnClick();
    void FinishConversation();

    // The first `count` visible characters of `line`, with its rich-text tags kept whole.
    static std::string VisiblePrefix(const std::string& line, int count);
    static int VisibleLength(const std::string& line);

    void Start() override;
    void Update() override;

    static void Describe(engine::FieldList& f) {
        f.field("mainButton", &Speech::mainButton).field("speechText", &Speech::speechText)
            .field("timeDoText", &Speech::timeDoText).Range(0, 10).field("maxTimeWait", &Speech::maxTimeWait).Range(0, 60)
            .field("conversationContents", &Speech::conversationContents);
    }

private:
    void ShowAll();

    std::string currentLine;
    float typed = 0;
};
ENGINE_SERIALIZABLE(Speech);
