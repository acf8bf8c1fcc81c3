// A selection strip whose items are containers: each is the reference
// container or a copy, named after its picture, whose first child shows the
// picture. A tap sends the name of the nearest container within reach.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "ui/CGestureHandler.h"
#include "ui/CScrollable.h"
#include "ui/SwipeAxis.h"

namespace Quorvin::Pretend {

class PtdSelectionWithContainer : public PtdComponentActive, public IUpdateableComponent {
    PF_COMPONENT(PtdSelectionWithContainer)
public:
    static constexpr float kPickRadius = 200.0f;

    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_axis", m_axis);
        v("m_limit", m_limit);
        v("m_reference", m_reference);
        v("m_spriteFolder", m_spriteFolder);
        v("m_maxSize", m_maxSize);
        v("m_hasSelectedEv", m_hasSelectedEv);
        v("m_senderId", m_senderId);
    }
    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    platform::Vector2 m_limit;
    platform::Ref<platform::GameObject> m_reference;  // container whose first child carries the image
    std::string m_spriteFolder;
    float m_maxSize = 0;
    bool m_hasSelectedEv = false;
    std::string m_senderId;

    PtdSelectionWithContainer();
    ~PtdSelectionWithContainer() override;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;
    void OnTap(platform::Vector2 screenPos);
    void OnBeginScroll(UI::SwipeEventData ev);
    void OnScroll(UI::SwipeEventData ev);
    void OnEndScroll(UI::SwipeEventData ev);

    const std::vector<platform::Ref<platform::GameObject>>& Containers() const { return m_containers; }

private:
    platform::Ref<platform::RectTransform> m_selectionArea;
    std::vector<platform::Ref<platform::GameObject>> m_containers;
    std::unique_ptr<UI::CScrollable> m_scrollable;
};

}  // namespace Quorvin::Pretend
