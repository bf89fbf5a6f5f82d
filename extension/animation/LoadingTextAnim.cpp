#include "extension/animation/LoadingTextAnim.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace KeloExtension::Animation {

void LoadingTextAnim::Awake() {
    if (!mainText) mainText = gameObject().GetComponent<engine::Text>();
}

// Stops every routine of this component (it runs only this one) rather than `IEAnimation`, whose
// value an instantiated clone copies from its original.
void LoadingTextAnim::Play() {
    StopAllCoroutines();
    IEAnimation = StartCoroutine(IEAnimate());
}

void LoadingTextAnim::Stop() { StopAllCoroutines(); }

engine::Routine LoadingTextAnim::IEAnimate() {
    int i = 0;
    for (;;) {
        std::string text = prefix;
        for (int k = 0; k < i; ++k) text += parttern;
        if (mainText) mainText->SetText(std::move(text));
        co_await engine::WaitForSecondsRealtime(time);
        i = i >= std::max(0, loop) ? 0 : i + 1;
    }
}

} // namespace KeloExtension::Animation
