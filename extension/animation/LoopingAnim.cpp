/*
 * Start and OnEnable divide automatic play between them: `startInEnable` hands it to OnEnable even
 * when `autoPlay` is off, so the first enable doesn't play twice.
 */
#include "extension/animation/LoopingAnim.h"

namespace KeloExtension::Animation {

void LoopingAnim::Start() {
    if (autoPlay && !startInEnable) Play();
}

void LoopingAnim::OnEnable() {
    if (startInEnable) Play();
}

} // namespace KeloExtension::Animation
