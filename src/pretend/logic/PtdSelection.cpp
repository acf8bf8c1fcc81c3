#include "pretend/logic/PtdSelection.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "pretend/logic/SelectionStrip.h"
#include "pretend/objects/PtdObject.h"
#include "ui/CGestureHandler.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdSelection)

PtdSelection::PtdSelection() = default;
PtdSelection::~PtdSelection() = default;

void PtdSelection::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_selectionArea = transform();
    m_scrollable = std::make_unique<UI::CScrollable>(transform(), m_axis, m_limit);
    if (PtdObject* owner = Owner()) {
        owner->InitGestureHandler();
        if (UI::CGestureHandler* gestures = owner->Gestures()) {
            gestures->SetTappable();
            gestures->SetDraggable();
            gestures->OnTapListeners += UI::OnTap::Bind<&PtdSelection::OnTap>(this);
            gestures->OnStartSwipeListeners += UI::OnStartSwipe::Bind<&PtdSelection::OnBeginScroll>(this);
            gestures->OnSwipingListeners += UI::OnSwiping::Bind<&PtdSelection::OnScroll>(this);
            gestures->OnEndSwipeListeners += UI::OnEndSwipe::Bind<&PtdSelection::OnEndScroll>(this);
        }
    }
    m_items.clear();
    m_order.clear();
    platform::Image* ref = m_reference.get();
    const std::string holder = "ptd selection " + platform::ToString(this);
    const auto sprites = SelectionStrip::LoadUniqueSprites(m_spriteFolder, holder);
    if (!ref) {
        if (!sprites.empty()) platform::Log::Error(holder + ": no reference image; the strip has no items");
        return;
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        platform::Image* img = ref;
        if (i > 0) {
            platform::GameObject* copy = platform::Runtime::Current().Instantiate(ref->gameObject(), gameObject(), false);
            if (!copy) continue;
            copy->SetName(ref->gameObject()->name() + std::to_string(i));
            img = copy->GetComponent<platform::Image>();
        }
        SelectionStrip::ShowItem(img, sprites[i], m_maxSize);
        m_items[sprites[i]->name] = img->transform();
        m_order.push_back(sprites[i]->name);
    }
}

void PtdSelection::UpdateComponent(float dt) {
    if (m_scrollable) m_scrollable->UpdateScroll(dt);
}

void PtdSelection::OnBeginScroll(UI::SwipeEventData) {
    if (m_scrollable) m_scrollable->OnBeginScroll();
}
void PtdSelection::OnScroll(UI::SwipeEventData ev) {
    if (m_scrollable) m_scrollable->OnScroll(ev.Delta);
}
void PtdSelection::OnEndScroll(UI::SwipeEventData) {
    if (m_scrollable) m_scrollable->OnEndScroll();
}

void PtdSelection::OnTap(platform::Vector2 screenPos) {
    if (m_order.empty()) return;
    platform::Vector2 local;
    if (!SelectionStrip::ToLocal(m_selectionArea.get(), screenPos, local)) return;
    std::vector<platform::Vector2> positions;
    std::vector<const std::string*> names;
    for (const std::string& name : m_order) {
        auto it = m_items.find(name);
        if (it == m_items.end() || !it->second) continue;
        positions.push_back(it->second->localPosition());
        names.push_back(&name);
    }
    const int idx = SelectionStrip::Nearest(positions, local, kPickRadius);
    if (idx < 0 || !m_hasSelectedEv) return;
    BroadcastEvent(BaseSenderEv(m_senderId, *names[static_cast<std::size_t>(idx)]));
}

}  // namespace Quorvin::Pretend
