/*
 * Works out where a rectangle lies from its stored anchors, pivot, size, scale and rotation, and
 * maps points between its own space, its parent's and the screen. Work() does the layout once per
 * layout version and keeps it in m_worked, from which rect(), localPosition(), SpaceParent() and
 * the two map getters read. Working out one rectangle asks its space parent for a rect first, so
 * the chain above it is brought up to date on the way. Setters write through Put, which bumps the
 * version shared by all rectangles, so later reads work out afresh. Calls about the tree go to the
 * GameObject.
 */
#include "platform/RectTransform.h"

#include "platform/FieldTypes.h"

#include <cmath>
#include <numbers>

#include "platform/Canvas.h"
#include "platform/GameObject.h"

namespace platform {

void RectTransform::VisitFields(FieldVisitor& v) {
    // The fields may be written through the visitor (loads, copies).
    Changed();
    Fields(v);
    // A layout value read while the visitor is still writing would be noted under the version
    // bumped above, so a second bump makes such a note stale.
    Changed();
}

// Scales first, then turns counter-clockwise, then moves by `t`. With 90 degrees and a scale of
// (2, 1), cs is 0 and sn is 1, so the point (1, 0) lands on (0, 2) plus `t`.
Affine2 Affine2::TRS(Vector2 t, float degrees, Vector2 s) {
    // No turn (most rectangles): what the rounding below gives, without the trigonometry.
    float cs = 1, sn = 0;
    // Minus zero compares equal to 0 but has a sine of minus zero, so it takes the long way to
    // keep that sign.
    if (degrees != 0 || std::signbit(degrees)) {
        double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
        cs = static_cast<float>(std::cos(rad));
        sn = static_cast<float>(std::sin(rad));
        // Exact quarter turns keep axis-aligned layouts free of rounding noise.
        if (std::fmod(static_cast<double>(degrees), 90.0) == 0.0) {
            cs = std::round(cs);
            sn = std::round(sn);
        }
    }
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// The translation of `o` passes through this map's scale and turn before tx and ty are added: a
// scale of 2 with tx 10, after a move by 3, gives tx 16.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// On false `out` is left as it was. It must not be this same map, because its members are written
// while a to d are still being read.
bool Affine2::Inverse(Affine2& out) const {
    float det = a * d - b * c;
    if (det == 0.0f || !std::isfinite(det)) return false;
    float id = 1.0f / det;
    out.a = d * id;
    out.b = -b * id;
    out.c = -c * id;
    out.d = a * id;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

namespace {
Rect ParentRect(const RectTransform* rt) {
    const RectTransform* p = rt->SpaceParent();
    return p ? p->rect() : Rect{};
}

const RectTransform* FindSpaceParent(const RectTransform* rt) {
    const GameObject* g = rt->gameObject();
    if (!g || !g->parent()) return nullptr;
    // A root canvas is a screen overlay, whatever object holds it.
    if (auto* c = g->GetComponent<Canvas>(); c && c->isRootCanvas()) return nullptr;
    return g->parent()->transform();
}
}  // namespace

// Example along x: a parent with rect x -400 and width 800, anchors 0 to 1, size delta -20 and
// pivot 0.5 give a width of 780 and a rect x of -390; the pivot sits at -400 + 800 * 0.5 = 0 plus
// the anchored position. The reference points into m_worked, so a later call after a layout change
// overwrites what it shows.
const RectTransform::Worked& RectTransform::Work() const {
    Worked& w = m_worked;
    if (w.version == s_layoutVersion) return w;
    w.spaceParent = FindSpaceParent(this);
    const Rect pr = w.spaceParent ? w.spaceParent->rect() : Rect{};
    const Vector2 ps = pr.size();
    const Vector2 size = Vector2::Scale(ps, m_anchorMax - m_anchorMin) + m_sizeDelta;
    w.rect = {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
    const Vector2 anchor = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    const Vector2 local = pr.min() + Vector2::Scale(pr.size(), anchor) + m_anchoredPosition;
    w.localToParent = Affine2::TRS(local, m_localEulerAngles.z, {m_localScale.x, m_localScale.y});
    // The version count starts at 1 and goes up, so 0 marks the world map as not worked out yet.
    w.worldVersion = 0;
    w.version = s_layoutVersion;
    return w;
}

Vector2 RectTransform::offsetMin() const { return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot); }
Vector2 RectTransform::offsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2{1, 1} - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    Put(m_sizeDelta, m_sizeDelta - offset);
    Put(m_anchoredPosition, m_anchoredPosition + Vector2::Scale(offset, Vector2{1, 1} - m_pivot));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    Put(m_sizeDelta, m_sizeDelta + offset);
    Put(m_anchoredPosition, m_anchoredPosition + Vector2::Scale(offset, m_pivot));
}

Rect RectTransform::rect() const { return Work().rect; }

// Takes off the part of the size that the anchors already give: under a parent 800 wide with
// anchors 0.25 to 0.75, a wanted width of 500 stores 100. An axis other than 0 means y.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
    Vector2 ps = ParentRect(this).size();
    if (axis == 0)
        Put(m_sizeDelta.x, s - ps.x * (m_anchorMax.x - m_anchorMin.x));
    else
        Put(m_sizeDelta.y, s - ps.y * (m_anchorMax.y - m_anchorMin.y));
}

Vector2 RectTransform::localPosition() const {
    const Affine2& m = Work().localToParent;
    return {m.tx, m.ty};
}

// The anchored position enters the local position as a plain sum, so shifting it by the missing
// distance is enough whatever the anchors are.
void RectTransform::SetLocalPosition(Vector2 p) { Put(m_anchoredPosition, m_anchoredPosition + (p - localPosition())); }

Affine2 RectTransform::LocalToParent() const { return Work().localToParent; }

Affine2 RectTransform::LocalToWorld() const {
    const Worked& w = Work();
    if (w.worldVersion == s_layoutVersion) return w.localToWorld;
    // Multiplied from this end up, as always (a parent's own world map would round differently).
    Affine2 m = w.localToParent;
    for (const RectTransform* p = w.spaceParent; p; p = p->SpaceParent()) m = p->LocalToParent() * m;
    m_worked.localToWorld = m;
    m_worked.worldVersion = s_layoutVersion;
    return m;
}

Vector2 RectTransform::position() const { return LocalToWorld().Apply({0, 0}); }

void RectTransform::SetPosition(Vector2 world) {
    Vector2 local = world;
    if (const RectTransform* p = SpaceParent()) {
        Affine2 inv;
        // A parent squashed flat has no way back from world to local, so the rectangle stays where
        // it is.
        if (!p->LocalToWorld().Inverse(inv)) return;
        local = inv.Apply(world);
    }
    SetLocalPosition(local);
}

float RectTransform::worldRotationZ() const {
    float r = 0;
    for (const RectTransform* t = this; t; t = t->SpaceParent()) r += t->m_localEulerAngles.z;
    return r;
}

void RectTransform::SetWorldRotationZ(float degrees) {
    const RectTransform* p = SpaceParent();
    Put(m_localEulerAngles.z, degrees - (p ? p->worldRotationZ() : 0.0f));
}

Vector2 RectTransform::lossyScale() const {
    Vector2 s{1, 1};
    for (const RectTransform* t = this; t; t = t->SpaceParent())
        s = Vector2::Scale(s, {t->m_localScale.x, t->m_localScale.y});
    return s;
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
    Rect r = rect();
    Affine2 m = LocalToWorld();
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
    // A flat axis anywhere up the chain: rounding in the composed map could
    // leave a tiny non-zero determinant, so test the scales themselves.
    for (const RectTransform* t = this; t; t = t->SpaceParent())
        if (t->m_localScale.x == 0 || t->m_localScale.y == 0) return false;
    // Scales that are not zero can still fail here: 1e-30 on both axes gives a determinant that
    // underflows to 0.
    Affine2 inv;
    if (!LocalToWorld().Inverse(inv)) return false;
    local = inv.Apply(screen);
    return true;
}

// Tested in local space, so a turned rectangle is matched by its real shape. Points on an edge
// count as inside.
bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    if (!ScreenPointToLocal(screen, local)) return false;
    Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

const RectTransform* RectTransform::SpaceParent() const { return Work().spaceParent; }

// The parent in the tree, which a root canvas can have even though its SpaceParent() is null.
RectTransform* RectTransform::parent() const {
    GameObject* g = gameObject();
    return g && g->parent() ? g->parent()->transform() : nullptr;
}

RectTransform* RectTransform::root() const { return gameObject()->root()->transform(); }
int RectTransform::childCount() const { return gameObject()->childCount(); }
RectTransform* RectTransform::GetChild(int i) const {
    GameObject* c = gameObject()->GetChild(i);
    return c ? c->transform() : nullptr;
}
RectTransform* RectTransform::Find(std::string_view path) const {
    GameObject* c = gameObject()->FindChild(path);
    return c ? c->transform() : nullptr;
}
void RectTransform::SetParent(RectTransform* p, bool keepWorld) {
    gameObject()->SetParent(p ? p->gameObject() : nullptr, keepWorld);
}
void RectTransform::SetParent(GameObject* p, bool keepWorld) { gameObject()->SetParent(p, keepWorld); }
int RectTransform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void RectTransform::SetSiblingIndex(int i) { gameObject()->SetSiblingIndex(i); }
void RectTransform::SetAsFirstSibling() { gameObject()->SetAsFirstSibling(); }
void RectTransform::SetAsLastSibling() { gameObject()->SetAsLastSibling(); }

}  // namespace platform
