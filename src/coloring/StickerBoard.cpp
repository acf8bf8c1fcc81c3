/*
 * Lets a child drag stickers from a tray onto the picture, move them, pinch them to another size
 * and turn, and find them again on the next visit. Pointer events feed m_fingers and lead to one
 * gesture at a time: a carry, a tray scroll or a two-finger pinch. A carried sticker is in no list
 * until it is dropped or pinched; m_placed holds those on the picture, and WriteRecord saves that
 * list whole after a change. Loading runs the other way, from saved text through PutBack into
 * m_placed. UpdateComponent animates stickers sliding home and the tray stickers that shake when
 * the picture is full.
 */
#include "coloring/StickerBoard.h"

#include <algorithm>
#include <cmath>

#include "coloring/ColoringPersister.h"
#include "coloring/StickerDrop.h"
#include "core/ISceneController.h"
#include "core/PersisterLookup.h"
#include "platform/FieldTypes.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "pretend/objects/KVData.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/objects/PtdPersister.h"
#include "pretend/objects/SaveKeys.h"
#include "pretend/objects/SceneData.h"
#include "pretend/presentation/SfxLookup.h"

namespace Puddlefern::Coloring {

PF_FIELDS(StickerBoard)

using platform::Rect;
using platform::RectTransform;
using platform::Vector2;
namespace Pretend = Quorvin::Pretend;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kShakeSeconds = 0.4f;
constexpr float kPi = 3.14159265f;

// A missing rectangle gives an empty one, so callers need no null check of their own; SlideBack
// tests the width before it uses the result.
Rect ScreenRect(const RectTransform* rt) {
    if (!rt) return {};
    Vector2 c[4];
    rt->GetWorldCorners(c);
    return StickerDrop::Bounds(c);
}

// The picture's saved sticker pairs all come out; the record keeps the rest.
void RemoveAll(Pretend::SaveObjectData& rec, const std::string& key) {
    Pretend::KVData* pair = nullptr;
    while (rec.TryGetPair(key, pair)) rec.RemovePair(key);
}

void Apply(RectTransform* rt, const StickerPlacement& p) {
    rt->SetAnchoredPosition(p.m_pos);
    rt->SetLocalScale({p.m_scale, p.m_scale, 1});
    rt->SetLocalRotationZ(p.m_turn);
}

// The ancestor itself counts as under it, so a touch on the bare tray scrolls as well as one on
// something inside it.
bool IsUnder(const platform::GameObject* g, const platform::GameObject* ancestor) {
    for (; g; g = g->parent())
        if (g == ancestor) return true;
    return false;
}

}  // namespace

StickerBoard::StickerBoard() = default;
StickerBoard::~StickerBoard() = default;

// Builds the key that keeps each picture's stickers and background apart: game 0 and level 12 give
// "0_12". The template is switched off because it is only a pattern for NewCopy, which switches
// each copy on. A missing reference is logged but does not stop the board, so the methods below
// test their references before use.
void StickerBoard::InitComponent(Quorvin::Core::ISceneStarter& sceneStarter, Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = Pretend::FindSfxManager(sceneStarter);
    if (auto* p = Quorvin::Serialization::FindPersister<ColoringPersister>(sceneStarter.Engine()))
        m_pictureKey = std::to_string(p->CurrentGameIndex) + "_" + std::to_string(p->CurrentLevelIndex);
    m_ptdPersister = Quorvin::Serialization::FindPersister<Pretend::PtdPersister>(sceneStarter.Engine());
    if (platform::GameObject* t = m_template.get()) t->SetActive(false);
    if (RectTransform* strip = m_strip.get())
        m_scrollable = std::make_unique<Quorvin::UI::CScrollable>(strip, Quorvin::UI::SwipeAxis::Horizontal, Vector2{0, 0});
    if (!m_picture || !m_holder || !m_tray || !m_dragLayer || !m_template)
        platform::Log::Error("sticker board " + platform::ToString(this) +
                             ": a picture, holder, tray, drag layer or "
                             "template is missing; stickers stay in the tray");
}

// In the holder's own units, not screen pixels. Copies are anchored at the holder's centre, so a
// holder of 800 by 600 lets anchored positions run from -400 to 400 and from -300 to 300.
Vector2 StickerBoard::PictureHalf() const {
    const RectTransform* h = m_holder.get();
    return h ? h->rect().size() * 0.5f : Vector2{};
}

std::vector<StickerPlacement> StickerBoard::Placements() const {
    std::vector<StickerPlacement> out;
    for (const Placed& p : m_placed) {
        const RectTransform* rt = p.rt.get();
        if (!rt) continue;
        out.push_back({p.name, rt->anchoredPosition(), rt->localScale().x, rt->localEulerAngles().z});
    }
    return out;
}

// Works on the persister rather than on a live board, so pictureKey must have the same game_level
// form that InitComponent builds.
void StickerBoard::ForgetPicture(Pretend::PtdPersister& persister, const std::string& pictureKey) {
    persister.ForgetPairs(kStickersKey + pictureKey);
    persister.ForgetPairs(kBackgroundKey + pictureKey);
}

// Replaces the picture's whole set: the old pairs come out, then one pair per sticker goes in
// under the same key. They are written in m_placed order, which is also the order in which
// OnLoaded puts them back. A sticker that is being carried is not in m_placed and so is not saved.
void StickerBoard::WriteRecord() {
    Pretend::PtdObject* owner = Owner();
    if (!owner) return;
    Pretend::SaveObjectData& rec = owner->ObjectData();
    const std::string key = kStickersKey + m_pictureKey;
    RemoveAll(rec, key);
    for (const Placed& placed : m_placed) {
        RectTransform* rt = placed.rt.get();
        if (!rt) continue;
        const std::string value =
            StickerPlacement{placed.name, rt->anchoredPosition(), rt->localScale().x, rt->localEulerAngles().z}.ToValue();
        rec.AddPair(Pretend::KVData(key, value));
        // The sticker takes the written values, so that the next visit shows it exactly as now.
        if (std::optional<StickerPlacement> p = StickerPlacement::Parse(value)) Apply(rt, *p);
    }
}

void StickerBoard::OnLoaded() {
    PtdComponentActive::OnLoaded();
    Pretend::PtdObject* owner = Owner();
    if (!owner) return;
    // Must come before the loop, which then reads the carried pairs like any others and puts them
    // through the same checks.
    CarrySharedRecord();
    bool dropped = false;
    for (const std::string& value : owner->ObjectData().GetStrings(kStickersKey + m_pictureKey)) {
        std::optional<StickerPlacement> p = StickerPlacement::Parse(value);
        if (!p || !PutBack(*p)) {
            platform::Log::Error("sticker board: saved sticker \"" + value + "\" of picture " + m_pictureKey +
                                 " cannot be shown; it is back in the tray");
            dropped = true;
        }
    }
    // One rewrite after the loop is enough: it saves m_placed, which holds just the stickers that
    // were accepted, so the rejected values leave the record and are not reported again next time.
    if (dropped) WriteRecord();
}

// Refuses a sticker when the picture is full, when its centre lies outside the holder or when no
// tray sticker has its name. All these tests come before NewCopy, so a refusal leaves no object
// behind. A position exactly on the edge is accepted. If two tray stickers share a name, the last
// one is used.
bool StickerBoard::PutBack(const StickerPlacement& p) {
    if (static_cast<int>(m_placed.size()) >= m_maxCount) return false;
    const Vector2 half = PictureHalf();
    if (std::fabs(p.m_pos.x) > half.x || std::fabs(p.m_pos.y) > half.y) return false;
    int slot = -1;
    for (std::size_t i = 0; i < m_sources.size(); ++i)
        if (const platform::Image* img = m_sources[i].get(); img && img->gameObject()->name() == p.m_name)
            slot = static_cast<int>(i);
    if (slot < 0) return false;
    platform::GameObject* obj = NewCopy(slot);
    if (!obj) return false;
    RectTransform* rt = obj->transform();
    Apply(rt, p);
    m_placed.push_back({platform::Ref<RectTransform>(rt), p.m_name});
    return true;
}

// Stickers placed before each picture had its own: those that stuck to the
// picture become the first picture's opened after the update, once.
void StickerBoard::CarrySharedRecord() {
    // Owner() is used unchecked here; the caller, OnLoaded, has already returned if there is none.
    Pretend::SaveObjectData& rec = Owner()->ObjectData();
    Pretend::KVData* done = nullptr;
    if (rec.TryGetPair(kCarriedKey, done)) return;
    // The mark is set before the scene is looked up, so the carrying counts as done even if there
    // is no scene data or nothing to carry, and no later picture repeats it.
    rec.InsertPair(Pretend::KVData(kCarriedKey, "1"));
    Pretend::PtdPersister* persister = m_ptdPersister.get();
    const auto& scene = persister ? persister->CurrentSceneData() : nullptr;
    if (!scene) return;
    const std::string key = kStickersKey + m_pictureKey;
    int carried = 0;
    for (const auto& old : scene->m_saveables) {
        std::string parent;
        int x = 0, y = 0;
        if (!old || old->id.rfind("sticker_", 0) != 0 || !old->TryGetString(Pretend::SaveKeys::Parent, parent) ||
            parent != "picture" || !old->TryGetInt(Pretend::SaveKeys::PosX, x) ||
            !old->TryGetInt(Pretend::SaveKeys::PosY, y))
            continue;
        // The prefix "sticker_" is 8 characters long, so "sticker_cat" gives the name "cat". Only
        // whole-number positions are read from the old entries, so size and turn start at 1 and 0.
        StickerPlacement p{old->id.substr(8), {static_cast<float>(x), static_cast<float>(y)}, 1, 0};
        rec.AddPair(Pretend::KVData(key, p.ToValue()));
        ++carried;
    }
    if (carried > 0)
        platform::Log::Info("sticker board: " + std::to_string(carried) +
                            " stickers of the shared record carried to picture " + m_pictureKey);
}

// The saved background is the id of the event that chose it, not an image. Sending that event
// again, in the owner's name, brings the choice back.
void StickerBoard::OnStartGame() {
    PtdComponentActive::OnStartGame();
    Pretend::PtdObject* owner = Owner();
    std::string bg;
    if (owner && owner->ObjectData().TryGetString(kBackgroundKey + m_pictureKey, bg) && !bg.empty())
        BroadcastEvent(Pretend::BaseSenderEv(owner->ObjectId(), bg));
}

bool StickerBoard::OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) {
    // Runs before the IsActive test, so that the test sees the state after this event has been
    // applied.
    ApplyActivation(ev, scope);
    if (!IsActive() || !m_backgroundEv.Matches(ev, scope, false)) return false;
    if (Pretend::PtdObject* owner = Owner())
        owner->ObjectData().InsertPair(Pretend::KVData(kBackgroundKey + m_pictureKey, ev.m_eventId));
    return true;
}

void StickerBoard::PlaySfx(const Quorvin::Audio::SfxData& sfx) {
    if (Quorvin::Audio::SfxManager* m = m_sfxManager.get()) m->PlaySound(sfx);
}

// The pointer leads into the m_fingers vector and is good only until a finger is added or removed.
StickerBoard::Finger* StickerBoard::FindFinger(int id) {
    for (Finger& f : m_fingers)
        if (f.id == id) return &f;
    return nullptr;
}

// Compares the touched object itself, not its children, and gives -1 for a null object. PlacedOf
// follows the same rule.
int StickerBoard::SlotOf(const platform::GameObject* g) const {
    for (std::size_t i = 0; g && i < m_sources.size(); ++i)
        if (const platform::Image* img = m_sources[i].get(); img && img->gameObject() == g) return static_cast<int>(i);
    return -1;
}

int StickerBoard::PlacedOf(const platform::GameObject* g) const {
    for (std::size_t i = 0; g && i < m_placed.size(); ++i)
        if (const RectTransform* rt = m_placed[i].rt.get(); rt && rt->gameObject() == g) return static_cast<int>(i);
    return -1;
}

// Searches from the end because Stick puts a new sticker last both in m_placed and among the
// holder's children: where stickers overlap, the latest one is found.
int StickerBoard::PlacedAt(Vector2 screen) const {
    for (std::size_t i = m_placed.size(); i-- > 0;)
        if (const RectTransform* rt = m_placed[i].rt.get(); rt && rt->ContainsScreenPoint(screen))
            return static_cast<int>(i);
    return -1;
}

// A new copy of a tray sticker at its usual size, under the holder, where
// the tray sticker is on screen.
platform::GameObject* StickerBoard::NewCopy(int slot) {
    platform::GameObject* tmpl = m_template.get();
    RectTransform* holder = m_holder.get();
    const platform::Image* source = slot >= 0 && slot < static_cast<int>(m_sources.size()) ? m_sources[slot].get() : nullptr;
    if (!tmpl || !holder || !source) return nullptr;
    platform::GameObject* obj = platform::Runtime::Current().Instantiate(tmpl, holder->gameObject(), false);
    if (!obj) return nullptr;
    // The prefix is only for the object's name. Placed and the saved values keep the bare tray
    // name, which PutBack and SlideBack need to find the source again.
    obj->SetName("placed_" + source->gameObject()->name());
    obj->SetActive(true);
    if (auto* img = obj->GetComponent<platform::Image>()) img->sprite = source->sprite;
    RectTransform* rt = obj->transform();
    // Centre anchors make the anchored position count from the middle of the holder, which
    // PictureHalf and the saved placements rely on.
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetSizeDelta({m_size, m_size});
    rt->SetLocalScale({1, 1, 1});
    rt->SetLocalRotationZ(0);
    rt->SetPosition(source->transform()->position());
    return obj;
}

void StickerBoard::OnPointerDown(platform::PointerEventData& e) {
    if (FindFinger(e.pointerId)) return;
    m_fingers.push_back({e.pointerId, e.position, e.pointerEnter});
    // Only the press that brings the count to exactly two can start a pinch; a third finger is
    // tracked but starts nothing.
    if (m_fingers.size() == 2 && IsActive()) StartPinch();
}

void StickerBoard::OnPointerUp(platform::PointerEventData& e) {
    // Lifting either of the two pinching fingers ends the pinch, while lifting a third one leaves
    // it running.
    if (m_pinch.rt && (e.pointerId == m_pinch.a || e.pointerId == m_pinch.b)) EndPinch();
    std::erase_if(m_fingers, [&](const Finger& f) { return f.id == e.pointerId; });
}

void StickerBoard::OnBeginDrag(platform::PointerEventData& e) {
    Finger* f = FindFinger(e.pointerId);
    // Keeps the gestures apart: no drag begins while a pinch, a carry or a scroll is going on, so
    // a second finger cannot take over m_carry or m_scroll.
    if (!f || !IsActive() || m_pinch.rt || m_carry.rt || m_scroll.finger >= 0) return;
    f->pos = e.position;
    platform::GameObject* hit = f->hit.get();
    const Vector2 move = e.position - e.pressPosition;
    // Out of the tray unless the finger sets off almost level: that scrolls it.
    if (int slot = SlotOf(hit); slot >= 0 && std::fabs(move.x) <= 3 * std::fabs(move.y)) {
        // The limit is tested before a copy is made; the tray sticker shakes instead. With a
        // movement of (9, 3) the finger lifts the sticker, since 9 <= 3 * 3, but with (10, 3) it
        // goes on to the scroll test below.
        if (static_cast<int>(m_placed.size()) >= m_maxCount) {
            m_shakes.push_back({platform::Ref<RectTransform>(m_sources[slot]->transform()), 0});
            PlaySfx(m_fullSfx);
            return;
        }
        platform::GameObject* obj = NewCopy(slot);
        if (!obj) return;
        RectTransform* rt = obj->transform();
        rt->SetParent(m_dragLayer.get(), true);
        // The offset keeps the sticker under the finger where it was gripped. Pressed at (100, 50)
        // with the sticker at (110, 60), it is (10, 10), so a finger at (200, 80) puts the sticker
        // at (210, 90).
        m_carry = {e.pointerId, platform::Ref<RectTransform>(rt), m_sources[slot]->gameObject()->name(), slot,
                   rt->position() - e.pressPosition};
        rt->SetPosition(e.position + m_carry.offset);
        PlaySfx(m_pickSfx);
        return;
    }
    if (int i = PlacedOf(hit); i >= 0) {
        RectTransform* rt = m_placed[i].rt.get();
        // Slot -1 marks a sticker taken from the picture, which StartPinch may turn into a pinch.
        // The entry is copied before RemovePlaced erases it, as the index i is no use after that.
        m_carry = {e.pointerId, m_placed[i].rt, m_placed[i].name, -1, rt->position() - e.pressPosition};
        RemovePlaced(rt);
        rt->SetParent(m_dragLayer.get(), true);
        rt->SetAsLastSibling();
        rt->SetPosition(e.position + m_carry.offset);
        // Saves the picture without the lifted sticker. If the visit ends in mid-drag, the sticker
        // is not on the picture next time.
        WriteRecord();
        PlaySfx(m_pickSfx);
        return;
    }
    RectTransform* tray = m_tray.get();
    if (tray && hit && IsUnder(hit, tray->gameObject()) && m_scrollable) {
        m_scroll.finger = e.pointerId;
        m_scrollable->OnBeginScroll();
        m_scrollable->OnScroll(e.delta);
    }
}

void StickerBoard::OnDrag(platform::PointerEventData& e) {
    Finger* f = FindFinger(e.pointerId);
    // The position is stored before anything else because UpdatePinch reads both fingers from
    // m_fingers, not from the event.
    if (f) f->pos = e.position;
    if (m_pinch.rt) {
        UpdatePinch();
        return;
    }
    if (e.pointerId == m_carry.finger) {
        if (RectTransform* rt = m_carry.rt.get()) rt->SetPosition(e.position + m_carry.offset);
    } else if (e.pointerId == m_scroll.finger && m_scrollable) {
        m_scrollable->OnScroll(e.delta);
    }
}

void StickerBoard::OnEndDrag(platform::PointerEventData& e) {
    if (e.pointerId == m_carry.finger) {
        Carry carry = m_carry;
        // Cleared before Drop, so the board is already free for a new gesture when Stick sends its
        // event. If a pinch took the sticker over, m_carry was cleared there and this finger drops
        // nothing.
        m_carry = Carry{};
        Drop(carry, e.position);
    } else if (e.pointerId == m_scroll.finger) {
        m_scroll = Carry{};
        if (m_scrollable) m_scrollable->OnEndScroll();
    }
}

void StickerBoard::Drop(Carry carry, Vector2 finger) {
    RectTransform* rt = carry.rt.get();
    if (!rt) return;
    const StickerDropResult r =
        StickerDrop::Decide(finger, ScreenRect(rt), ScreenRect(m_picture.get()), ScreenRect(m_tray.get()));
    // The limit is tested again at the drop, since a carried sticker is not counted in m_placed;
    // one too many goes back to the tray.
    if (r == StickerDropResult::Stick && static_cast<int>(m_placed.size()) < m_maxCount)
        Stick(rt, carry.name);
    else
        SlideBack(rt, carry.name);
}

void StickerBoard::Stick(RectTransform* rt, const std::string& name) {
    RectTransform* holder = m_holder.get();
    if (!holder) return;
    rt->SetParent(holder, true);
    // Has to follow SetParent: only under the holder is the anchored position in the units of
    // PictureHalf. The scale is read after it for the same reason.
    rt->SetAnchoredPosition(StickerDrop::ClampInto(rt->anchoredPosition(), PictureHalf()));
    const float s = std::clamp(rt->localScale().x, StickerPlacement::kMinScale, StickerPlacement::kMaxScale);
    rt->SetLocalScale({s, s, 1});
    rt->SetAsLastSibling();
    m_placed.push_back({platform::Ref<RectTransform>(rt), name});
    // Saved before the event goes out, so whoever receives it finds the sticker already in the
    // record.
    WriteRecord();
    PlaySfx(m_stickSfx);
    BroadcastEvent(m_placedEv);
}

// Into the tray: to the sticker's own place there, or the nearest end of
// the tray when that place is scrolled away; then the copy is gone.
void StickerBoard::SlideBack(RectTransform* rt, const std::string& name) {
    Vector2 to = rt->position();
    Vector2 scaleTo{0.2f, 0.2f};
    const Rect tray = ScreenRect(m_tray.get());
    for (const auto& s : m_sources)
        if (const platform::Image* img = s.get(); img && img->gameObject()->name() == name) {
            to = img->transform()->position();
            const Rect src = ScreenRect(img->transform()), now = ScreenRect(rt);
            // The factor shrinks or grows the copy to its tray size: a source 80 wide and a copy
            // 160 wide on screen give 0.5, so a scale of 1.2 ends at 0.6. If no source has the
            // name, the 0.2 set above remains.
            const float k = now.width > 0 ? src.width / now.width : 1;
            scaleTo = rt->localScale().xy() * k;
        }
    if (tray.width > 0) {
        // Keeps the end point a little inside the tray. For a tray 1000 wide and 200 high starting
        // at x = 0, the inset is 80 and x stays between 80 and 920.
        const float inset = std::min(tray.width, tray.height) * 0.4f;
        to.x = std::clamp(to.x, tray.xMin() + inset, std::max(tray.xMin() + inset, tray.xMax() - inset));
        to.y = tray.center().y;
    }
    rt->SetParent(m_dragLayer.get(), true);
    // Taps and drags go through it to the tray while it slides.
    if (auto* img = rt->gameObject()->GetComponent<platform::Image>()) img->raycastTarget = false;
    m_slides.push_back(
        {platform::Ref<RectTransform>(rt), rt->position(), to, rt->localScale().xy(), scaleTo, rt->localEulerAngles().z, 0});
    PlaySfx(m_backSfx);
}

void StickerBoard::RemovePlaced(const RectTransform* rt) {
    std::erase_if(m_placed, [&](const Placed& p) { return p.rt.get() == rt; });
}

// Expects two entries in m_fingers. It looks for a sticker under the first finger, then the
// second, then halfway between them, so a small sticker can be pinched with a finger on either
// side of it. A sticker already being carried goes before all of these.
void StickerBoard::StartPinch() {
    if (m_carry.rt && m_carry.slot >= 0) return;  // a new copy is carried by one finger only
    const Finger a = m_fingers[0], b = m_fingers[1];
    int i = PlacedOf(a.hit.get());
    if (i < 0) i = PlacedOf(b.hit.get());
    if (i < 0) i = PlacedAt((a.pos + b.pos) * 0.5f);
    RectTransform* rt = nullptr;
    if (m_carry.rt) {
        // The finger that moves a sticker and a second one: they pinch it.
        rt = m_carry.rt.get();
        rt->SetParent(m_holder.get(), true);
        // Back into m_placed, because WriteRecord saves nothing else; the lift took it out of the
        // record and EndPinch writes it in again.
        m_placed.push_back({m_carry.rt, m_carry.name});
        m_carry = Carry{};
    } else if (i >= 0) {
        rt = m_placed[i].rt.get();
    }
    if (!rt) return;
    // Reached only when a sticker was found: two fingers that hit none leave a running tray scroll
    // alone.
    if (m_scroll.finger >= 0) {
        m_scroll = Carry{};
        if (m_scrollable) m_scrollable->OnEndScroll();
    }
    // Keeps the fingers and the sticker as they were at the start. UpdatePinch works from these
    // values each time, not from its last result, so rounding does not build up.
    m_pinch = {a.id,
               b.id,
               platform::Ref<RectTransform>(rt),
               a.pos,
               b.pos,
               rt->position(),
               rt->localScale().x,
               rt->localEulerAngles().z};
}

void StickerBoard::UpdatePinch() {
    RectTransform* rt = m_pinch.rt.get();
    Finger* a = FindFinger(m_pinch.a);
    Finger* b = FindFinger(m_pinch.b);
    if (!rt || !a || !b) return;
    const Vector2 v0 = m_pinch.b0 - m_pinch.a0, v = b->pos - a->pos;
    const float d0 = v0.Magnitude(), d = v.Magnitude();
    // Fingers less than one unit apart give no usable direction, and a start distance near zero
    // would make the division below blow up; the sticker then keeps its last state.
    if (d0 < 1 || d < 1) return;
    // The scale follows the distance between the fingers: from 200 to 300 apart, a sticker at
    // scale 1 goes to 1.5, if the limits allow it.
    const float s = std::clamp(m_pinch.scale0 * d / d0, StickerPlacement::kMinScale, StickerPlacement::kMaxScale);
    const float turn = std::atan2(v.y, v.x) - std::atan2(v0.y, v0.x);
    rt->SetLocalScale({s, s, 1});
    rt->SetLocalRotationZ(m_pinch.turn0 + turn * 180.0f / kPi);
    // Moves the sticker by as much as the midpoint between the fingers has moved since the start.
    rt->SetPosition(m_pinch.centre0 + (a->pos + b->pos) * 0.5f - (m_pinch.a0 + m_pinch.b0) * 0.5f);
}

void StickerBoard::EndPinch() {
    RectTransform* rt = m_pinch.rt.get();
    m_pinch = Pinch{};
    if (!rt) return;
    rt->SetAnchoredPosition(StickerDrop::ClampInto(rt->anchoredPosition(), PictureHalf()));
    // Brings the turn into the range above -180 up to 180 before it is saved: 270 becomes -90, and
    // -200 becomes 160.
    float t = std::fmod(rt->localEulerAngles().z, 360.0f);
    if (t > 180) t -= 360;
    if (t <= -180) t += 360;
    rt->SetLocalRotationZ(t);
    WriteRecord();
}

void StickerBoard::UpdateStripLimit() {
    RectTransform* strip = m_strip.get();
    RectTransform* tray = m_tray.get();
    if (!strip || !tray || !m_scrollable) return;
    // The row may scroll until its right end meets the tray's right edge.
    const float room = tray->rect().width - strip->rect().width;
    m_scrollable->m_limit = {std::min(0.0f, room), 0};
    Vector2 p = strip->anchoredPosition();
    const float clamped = std::clamp(p.x, m_scrollable->m_limit.x, 0.0f);
    if (clamped != p.x) strip->SetAnchoredPosition({clamped, p.y});
}

void StickerBoard::UpdateComponent(float dt) {
    // Before UpdateScroll, so that scrolling uses limits that fit the present sizes.
    UpdateStripLimit();
    if (m_scrollable) m_scrollable->UpdateScroll(dt);
    for (Slide& s : m_slides) {
        RectTransform* rt = s.rt.get();
        if (!rt) continue;
        s.t = std::min(1.0f, s.t + dt / kSlideSeconds);
        // Fast at first, slower towards the end: halfway in time, k is already 0.75. The turn
        // fades by the same k, so the sticker arrives upright.
        const float k = 1 - (1 - s.t) * (1 - s.t);
        rt->SetPosition(Vector2::Lerp(s.from, s.to, k));
        const Vector2 sc = Vector2::Lerp(s.scaleFrom, s.scaleTo, k);
        rt->SetLocalScale({sc.x, sc.y, 1});
        rt->SetLocalRotationZ(s.turnFrom * (1 - k));
        if (s.t >= 1) platform::Runtime::Current().Destroy(rt->gameObject());
    }
    // Uses the same end test as the Destroy above, so a finished slide is dropped in the same
    // update; slides whose object has gone otherwise leave here too.
    std::erase_if(m_slides, [](const Slide& s) { return !s.rt || s.t >= 1; });
    // The swing starts at up to 10 degrees and fades evenly, with at most 5 left at 0.2 seconds.
    // The last step sets exactly 0, so the tray sticker is not left tilted when its entry is
    // erased.
    for (Shake& s : m_shakes) {
        s.t += dt;
        if (RectTransform* rt = s.rt.get())
            rt->SetLocalRotationZ(s.t >= kShakeSeconds ? 0 : 10 * std::sin(s.t * 40) * (1 - s.t / kShakeSeconds));
    }
    std::erase_if(m_shakes, [](const Shake& s) { return !s.rt || s.t >= kShakeSeconds; });
}

}  // namespace Puddlefern::Coloring
