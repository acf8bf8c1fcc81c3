/*
 * Runs its adjustment once, when the scene is initialised, from the screen size read then.
 */
#include "pretend/objects/PtdScreenController.h"

#include "platform/FieldTypes.h"
#include "platform/Runtime.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdScreenController)

void PtdScreenController::InitSceneController(Core::ISceneStarter&) {
    if (platform::Mask* mask = m_mainMask.get()) mask->SetEnabled(true);
    platform::Vector2 screen = platform::Runtime::Current().ScreenSize();
    // A 1080 by 1920 screen gives 1.78 and stops here; 1536 by 2048 gives 1.33 and goes on, as
    // does a width of zero.
    if (screen.x > 0 && screen.y / screen.x > 1.5f) return;
    if (platform::CanvasScaler* scaler = m_mainCanvasScaler.get()) scaler->screenMatchMode = m_screenModeIphoneX;
    if (platform::RectTransform* group = m_gameMainGroup.get()) {
        platform::Vector3 s = group->localScale();
        group->SetLocalScale({1.11f, 1.0f, s.z});
    }
}

}  // namespace Quorvin::Pretend
