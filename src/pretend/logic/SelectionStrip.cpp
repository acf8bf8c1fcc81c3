/*
 * Turns gestures on the owner object into scrolling and picking. InitComponent makes the scroller,
 * hooks up the gesture listeners and then lets the subclass build its items. Drags feed the
 * scroller, which UpdateComponent advances, while a tap is converted to local space, compared with
 * the positions the subclass reports and sent as an event. The static helpers load pictures and
 * prepare item images for subclasses.
 */
#include "pretend/logic/SelectionStrip.h"

#include <set>

#include "core/ImageExtensions.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

SelectionStrip::SelectionStrip() = default;
SelectionStrip::~SelectionStrip() = default;

void SelectionStrip::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_selectionArea = transform();
    m_scrollable = std::make_unique<UI::CScrollable>(transform(), m_axis, m_limit);
    if (PtdObject* owner = Owner()) {
        // Has to come before Gestures() is asked for. Without an owner or a handler the items are
        // still built, but no tap or drag is wired to the strip.
        owner->InitGestureHandler();
        if (UI::CGestureHandler* gestures = owner->Gestures()) {
            gestures->SetTappable();
            gestures->SetDraggable();
            gestures->OnTapListeners += UI::OnTap::Bind<&SelectionStrip::OnTap>(this);
            gestures->OnStartSwipeListeners += UI::OnStartSwipe::Bind<&SelectionStrip::OnBeginScroll>(this);
            gestures->OnSwipingListeners += UI::OnSwiping::Bind<&SelectionStrip::OnScroll>(this);
            gestures->OnEndSwipeListeners += UI::OnEndSwipe::Bind<&SelectionStrip::OnEndScroll>(this);
        }
    }
    // Comes last, so a subclass's BuildItems finds the selection area and the scroller already
    // set.
    BuildItems();
}

void SelectionStrip::UpdateComponent(float dt) {
    if (m_scrollable) m_scrollable->UpdateScroll(dt);
}

void SelectionStrip::OnBeginScroll(UI::SwipeEventData) {
    if (m_scrollable) m_scrollable->OnBeginScroll();
}
void SelectionStrip::OnScroll(UI::SwipeEventData ev) {
    if (m_scrollable) m_scrollable->OnScroll(ev.Delta);
}
void SelectionStrip::OnEndScroll(UI::SwipeEventData) {
    if (m_scrollable) m_scrollable->OnEndScroll();
}

void SelectionStrip::OnTap(platform::Vector2 screenPos) {
    std::vector<platform::Vector2> positions;
    std::vector<std::string> names;
    // Positions are asked for at the tap rather than cached, so they reflect whatever the subclass
    // reports at that moment. They must be in the local space of the strip's rectangle, since the
    // tap is converted to that space below.
    ItemPlaces(positions, names);
    if (positions.empty()) return;
    platform::Vector2 local;
    const platform::RectTransform* area = m_selectionArea.get();
    if (!area || !area->ScreenPointToLocal(screenPos, local)) return;
    const int idx = Nearest(positions, local, kPickRadius);
    // A negative index means that no item was within reach. Otherwise it also indexes names, so
    // ItemPlaces must fill both lists to the same length.
    if (idx < 0 || !m_hasSelectedEv) return;
    BroadcastEvent(BaseSenderEv(m_senderId, names[static_cast<std::size_t>(idx)]));
}

std::vector<std::shared_ptr<platform::Sprite>> SelectionStrip::LoadUniqueSprites(std::string_view folder,
                                                                                 const std::string& holder) {
    std::vector<std::shared_ptr<platform::Sprite>> out;
    std::set<std::string> names;
    for (auto& sprite : platform::Resources::LoadAllSprites(folder)) {
        if (!sprite) continue;
        // insert reports false in second when the name is already in the set, which marks this
        // picture as a duplicate.
        if (!names.insert(sprite->name).second) {
            platform::Log::Error(holder + ": picture " + sprite->name + " of " + std::string(folder) +
                                 " is there twice; the first is kept");
            continue;
        }
        // The pointer is moved out of the loaded list. The set holds its own copy of the name, so
        // later comparisons are unaffected.
        out.push_back(std::move(sprite));
    }
    return out;
}

void SelectionStrip::ShowItem(platform::Image* img, std::shared_ptr<platform::Sprite> sprite, float maxSize) {
    if (!img) return;
    img->raycastTarget = false;
    img->sprite = std::move(sprite);
    if (maxSize > 0) ImageExtensions::SetMaxSize(img, maxSize);
}

int SelectionStrip::Nearest(const std::vector<platform::Vector2>& positions, platform::Vector2 local, float radius) {
    int best = -1;
    // Starting from the radius lets one strict comparison serve as both the range test and the tie
    // rule. With radius 200 and distances 250, 120, 120 the result is index 1: the first is too
    // far and the third is not smaller. A distance of exactly 200 picks nothing.
    float bestDist = radius;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float d = platform::Vector2::Distance(positions[i], local);
        if (d < bestDist) {
            bestDist = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace Quorvin::Pretend
