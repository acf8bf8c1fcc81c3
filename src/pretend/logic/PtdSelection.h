// A strip of pictures to pick from: every picture of a resource folder
// becomes an item (copies of a reference image), the strip scrolls on drags
// and a tap sends the name of the nearest item within reach.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "ui/CGestureHandler.h"
#include "ui/CScrollable.h"
#include "ui/SwipeAxis.h"

namespace Quorvin::Pretend {

class PtdSelection : public PtdComponentActive, public IUpdateableComponent {
    PF_COMPONENT(PtdSelection)
public:
    // A tap picks an item only when the item is nearer than this, in local units.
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
    platform::Vector2 m_limit;                   // scroll range on the axis
    platform::Ref<platform::Image> m_reference;  // the first item and the template of the others
    std::string m_spriteFolder;                  // resource folder of the pictures
    float m_maxSize = 0;                         // larger side of an item; 0 keeps the reference's size
    bool m_hasSelectedEv = false;
    std::string m_senderId;  // sender id of the selection events

    PtdSelection();
    ~PtdSelection() override;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;
    void OnTap(platform::Vector2 screenPos);
    void OnBeginScroll(UI::SwipeEventData ev);
    void OnScroll(UI::SwipeEventData ev);
    void OnEndScroll(UI::SwipeEventData ev);

    // Picture name -> item rectangle.
    const std::map<std::string, platform::Ref<platform::RectTransform>>& Items() const { return m_items; }

private:
    platform::Ref<platform::RectTransform> m_selectionArea;
    std::map<std::string, platform::Ref<platform::RectTransform>> m_items;
    std::vector<std::string> m_order;  // picture names in item order (ties go to the first)
    std::unique_ptr<UI::CScrollable> m_scrollable;
};

}  // namespace Quorvin::Pretend
