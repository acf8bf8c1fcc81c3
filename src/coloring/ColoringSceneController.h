// Shrinks the colouring screen's main group on tablet-like screens (height
// at most 1.5 times the width): its buttons and pickers are drawn at 0.8. The
// scene's layout keeps the group filling the screen at that scale, so the
// shrink happens once. Applied at start and again whenever the screen
// changes shape.
#pragma once

#include "core/ISceneController.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace Puddlefern::Coloring {

class ColoringSceneController : public platform::Component, public Quorvin::Core::ISceneController {
    PF_COMPONENT(ColoringSceneController)
public:
    template <class V>
    void Fields(V& v) {
        v("m_gameMainGroup", m_gameMainGroup);
    }
    platform::Ref<platform::RectTransform> m_gameMainGroup;

    void InitSceneController(Quorvin::Core::ISceneStarter&) override {}
    void StartSceneController(Quorvin::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    // The main group's scale for a screen of that size: 0.8 or 1.
    static float ScaleFor(float width, float height);

private:
    void ApplyRule();
    float m_appliedW = 0, m_appliedH = 0;
};

}  // namespace Puddlefern::Coloring
