/*
 * Moves a fixed stock of image copies between two lists: m_pools holds the spares, m_stacking the
 * shown ones. InitComponent loads the sprites and fills the stock; a matching event then takes a
 * spare through StackNew, and OnTap hands the bottom image back. Both end in Restack, which builds
 * a new CStacker for the changed pile, and UpdateComponent moves that stacker on.
 */
#include "pretend/spawning/PtdStackCloner.h"

#include "core/ImageExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdStackCloner)

PtdStackCloner::PtdStackCloner() = default;
PtdStackCloner::~PtdStackCloner() = default;

void PtdStackCloner::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_spriteCollections = CopyStock::LoadSprites({m_spriteFolder}, "ptd stack cloner " + platform::ToString(this));
    m_pools = CopyStock::MakeCopies(m_creamRef.get(), m_creamContainer.get(), m_maxItem);
    m_stacking.clear();
    m_stacker.reset();
    // This handler belongs to the component itself, not to a PtdObject, so UpdateComponent has to
    // drive it.
    m_gestureHandler = std::make_unique<UI::CGestureHandler>(gameObject());
    m_gestureHandler->SetTappable();
    m_gestureHandler->OnTapListeners += UI::OnTap::Bind<&PtdStackCloner::OnTap>(this);
}

bool PtdStackCloner::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ApplyActivation(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& c : m_cloneEvs) {
        if (!c.Matches(ev, scope, false)) continue;
        // The lookup uses the incoming event's id, not the entry, so two matching entries stack
        // the same picture twice.
        auto it = m_spriteCollections.find(ev.m_eventId);
        if (it != m_spriteCollections.end()) StackNew(it->second);
    }
    return false;
}

void PtdStackCloner::StackNew(std::shared_ptr<platform::Sprite> sprite) {
    while (!m_pools.empty() && !m_pools.back()) m_pools.pop_back();
    // Once the stock is used up, further events add nothing until a tap returns an image.
    if (m_pools.empty()) return;
    platform::Image* img = m_pools.back().get();
    m_pools.pop_back();
    img->sprite = std::move(sprite);
    ImageExtensions::SetMaxSize(img, kItemMaxSize);
    img->transform()->SetAsLastSibling();
    img->gameObject()->SetActive(true);
    m_stacking.emplace_back(img);
    Restack();
}

void PtdStackCloner::Restack() {
    // Dead references go first, because the loop below calls transform() on each remaining entry.
    std::erase_if(m_stacking, [](const platform::Ref<platform::Image>& r) { return !r; });
    std::vector<platform::RectTransform*> rects;
    rects.reserve(m_stacking.size());
    for (const auto& img : m_stacking) rects.push_back(img->transform());
    const platform::RectTransform* container = m_creamContainer.get();
    const platform::Vector2 start = container ? container->anchoredPosition() : platform::Vector2{};
    m_stacker = std::make_unique<CStacker>(rects, start, 1, 1, m_spacing, kMoveTime);
}

void PtdStackCloner::OnTap(platform::Vector2) {
    if (!IsActive() || m_stacking.empty()) return;
    platform::Image* bottom = m_stacking.front().get();
    m_stacking.erase(m_stacking.begin());
    // An image that no longer exists leaves the pile without going back to the stock.
    if (bottom) {
        bottom->gameObject()->SetActive(false);
        m_pools.emplace_back(bottom);
    }
    Restack();
}

void PtdStackCloner::UpdateComponent(float dt) {
    if (m_gestureHandler) m_gestureHandler->UpdateHandler(dt);
    if (m_stacker) m_stacker->Arrange(dt);
}

}  // namespace Quorvin::Pretend
