#include "pretend/logic/PtdSelectionWithContainer.h"

#include "platform/FieldTypes.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "pretend/logic/SelectionStrip.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdSelectionWithContainer)

PtdSelectionWithContainer::PtdSelectionWithContainer() = default;
PtdSelectionWithContainer::~PtdSelectionWithContainer() = default;

void PtdSelectionWithContainer::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_selectionArea = transform();
    m_scrollable = std::make_unique<UI::CScrollable>(transform(), m_axis, m_limit);
    if (PtdObject* owner = Owner()) {
        owner->InitGestureHandler();
        if (UI::CGestureHandler* gestures = owner->Gestures()) {
            gestures->SetTappable();
            gestures->SetDraggable();
            gestures->OnTapListeners += UI::OnTap::Bind<&PtdSelectionWithContainer::OnTap>(this);
            gestures->OnStartSwipeListeners += UI::OnStartSwipe::Bind<&PtdSelectionWithContainer::OnBeginScroll>(this);
            gestures->OnSwipingListeners += UI::OnSwiping::Bind<&PtdSelectionWithContainer::OnScroll>(this);
            gestures->OnEndSwipeListeners += UI::OnEndSwipe::Bind<&PtdSelectionWithContainer::OnEndScroll>(this);
        }
    }
    m_containers.clear();
    platform::GameObject* ref = m_reference.get();
    const std::string holder = "ptd selection with container " + platform::ToString(this);
    const auto sprites = SelectionStrip::LoadUniqueSprites(m_spriteFolder, holder);
    if (!ref) {
        if (!sprites.empty()) platform::Log::Error(holder + ": no reference container; the strip has no items");
        return;
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        platform::GameObject* container = i == 0 ? ref : platform::Runtime::Current().Instantiate(ref, gameObject(), false);
        if (!container) continue;
        platform::GameObject* child = container->childCount() > 0 ? container->GetChild(0) : nullptr;
        platform::Image* img = child ? child->GetComponent<platform::Image>() : nullptr;
        if (!img) platform::Log::Error(holder + ": container " + container->name() + " has no image child");
        SelectionStrip::ShowItem(img, sprites[i], m_maxSize);
        container->SetName(sprites[i]->name);
        m_containers.emplace_back(container);
    }
}

void PtdSelectionWithContainer::UpdateComponent(float dt) {
    if (m_scrollable) m_scrollable->UpdateScroll(dt);
}

void PtdSelectionWithContainer::OnBeginScroll(UI::SwipeEventData) {
    if (m_scrollable) m_scrollable->OnBeginScroll();
}
void PtdSelectionWithContainer::OnScroll(UI::SwipeEventData ev) {
    if (m_scrollable) m_scrollable->OnScroll(ev.Delta);
}
void PtdSelectionWithContainer::OnEndScroll(UI::SwipeEventData) {
    if (m_scrollable) m_scrollable->OnEndScroll();
}

void PtdSelectionWithContainer::OnTap(platform::Vector2 screenPos) {
    if (m_containers.empty()) return;
    platform::Vector2 local;
    if (!SelectionStrip::ToLocal(m_selectionArea.get(), screenPos, local)) return;
    std::vector<platform::Vector2> positions;
    std::vector<std::string> names;
    for (const auto& c : m_containers) {
        if (!c) continue;
        positions.push_back(c->transform()->localPosition());
        names.push_back(c->name());
    }
    const int idx = SelectionStrip::Nearest(positions, local, kPickRadius);
    if (idx < 0 || !m_hasSelectedEv) return;
    BroadcastEvent(BaseSenderEv(m_senderId, names[static_cast<std::size_t>(idx)]));
}

}  // namespace Quorvin::Pretend
