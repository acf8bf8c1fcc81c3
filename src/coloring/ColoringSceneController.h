// Shrinks the colouring screen's main group on tablet-like screens (height
// at most 1.5 times the width), so the picture and pickers fit.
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
    void UpdateSceneController(float) override {}
};

}  // namespace Puddlefern::Coloring
