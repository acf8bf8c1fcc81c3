#include "coloring/ColoringSceneController.h"

#include "platform/FieldTypes.h"
#include "platform/Screen.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringSceneController)

void ColoringSceneController::StartSceneController(Quorvin::Core::ISceneStarter&) {
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    if (w <= 0) return;
    if (h / w <= 1.5f && m_gameMainGroup) m_gameMainGroup->SetLocalScale({0.8f, 0.8f, 1});
}

}  // namespace Puddlefern::Coloring
