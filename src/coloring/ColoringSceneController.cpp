/*
 * Keeps the main group's scale matched to the screen: every update compares the screen size with
 * the one last applied, and the rule runs again only when they differ.
 */
#include "coloring/ColoringSceneController.h"

#include "platform/FieldTypes.h"
#include "platform/Screen.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringSceneController)

float ColoringSceneController::ScaleFor(float width, float height) {
    // 2048 / 1536 is about 1.33 and gives 0.8, while 1920 / 1080 is about 1.78 and gives 1. The
    // width test comes first to keep a zero out of the division.
    return width > 0 && height / width <= 1.5f ? 0.8f : 1.0f;
}

void ColoringSceneController::StartSceneController(Quorvin::Core::ISceneStarter&) { ApplyRule(); }

void ColoringSceneController::UpdateSceneController(float) {
    if (static_cast<float>(platform::Screen::width()) != m_appliedW ||
        static_cast<float>(platform::Screen::height()) != m_appliedH)
        ApplyRule();
}

void ColoringSceneController::ApplyRule() {
    m_appliedW = static_cast<float>(platform::Screen::width());
    m_appliedH = static_cast<float>(platform::Screen::height());
    if (m_appliedW <= 0 || !m_gameMainGroup) return;
    const float s = ScaleFor(m_appliedW, m_appliedH);
    if (m_gameMainGroup->localScale().x != s) m_gameMainGroup->SetLocalScale({s, s, 1});
}

}  // namespace Puddlefern::Coloring
