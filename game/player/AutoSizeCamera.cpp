/*
 * Records the camera's own size and field of view on waking, then sets both to those values times
 * the screen ratio. UpdateSize scales the recorded values, not the current ones, so repeated calls
 * do not compound.
 */
#include "game/player/AutoSizeCamera.h"

namespace KeloExtension {

void AutoSizeCamera::Awake() {
    mainCamera = GetComponent<engine::Camera>();
    if (mainCamera) {
        defaultOrthoSize = mainCamera->OrthographicSize();
        defaultFieldOfView = mainCamera->FieldOfView();
    }
    UpdateSize();
}

void AutoSizeCamera::UpdateSize() {
    if (!mainCamera) return;
    float r = CameraExtension::GetSizeRatioByScreen(matchType, defaultScreen);
    mainCamera->SetOrthographicSize(r * defaultOrthoSize);
    mainCamera->SetFieldOfView(r * defaultFieldOfView);
}

} // namespace KeloExtension
