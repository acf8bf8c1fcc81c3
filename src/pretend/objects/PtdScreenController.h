// The second scene controller of a pretend scene: adapts the main canvas to
// screens that are not tall (ratio of height to width 1.5 or less) with the
// configured match mode and a wider main group, and switches the main mask on.
#pragma once

#include "core/ISceneController.h"
#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Mask.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace Quorvin::Pretend {

class PtdScreenController : public platform::Component, public Core::ISceneController {
    PF_COMPONENT(PtdScreenController)
public:
    template <class V>
    void Fields(V& v) {
        v("m_mainCanvasScaler", m_mainCanvasScaler);
        v("m_screenModeIphoneX", m_screenModeIphoneX);
        v("m_mainMask", m_mainMask);
        v("m_gameMainGroup", m_gameMainGroup);
    }
    platform::Ref<platform::CanvasScaler> m_mainCanvasScaler;
    platform::CanvasScaler::ScreenMatchMode m_screenModeIphoneX = platform::CanvasScaler::ScreenMatchMode::Expand;
    platform::Ref<platform::Mask> m_mainMask;
    platform::Ref<platform::RectTransform> m_gameMainGroup;  // may be empty

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
};

}  // namespace Quorvin::Pretend
