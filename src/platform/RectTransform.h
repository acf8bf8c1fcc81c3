// The UI rectangle every object carries: anchors, pivot, anchored position,
// size delta, local scale and z rotation, and the affine maps between local,
// parent and world (screen pixel) space.
#pragma once

#include <cstring>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class GameObject;

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 TRS(Vector2 t, float degrees, Vector2 s);
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;  // this after o
    // False when the map is singular (a zero scale).
    bool Inverse(Affine2& out) const;
};

class RectTransform final : public Component {
public:
    static constexpr const char* kTypeName = "RectTransform";
    const char* TypeName() const override { return kTypeName; }
    template <class V>
    void Fields(V& v) {
        v("anchorMin", m_anchorMin);
        v("anchorMax", m_anchorMax);
        v("pivot", m_pivot);
        v("pos", m_anchoredPosition);
        v("size", m_sizeDelta);
        v("scale", m_localScale);
        v("rotation", m_localEulerAngles.z);
    }
    void VisitFields(FieldVisitor& v) override;

    // ---- the stored placement
    Vector2 anchorMin() const { return m_anchorMin; }
    Vector2 anchorMax() const { return m_anchorMax; }
    Vector2 pivot() const { return m_pivot; }
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    Vector3 localScale() const { return m_localScale; }
    Vector3 localEulerAngles() const { return m_localEulerAngles; }
    void SetAnchorMin(Vector2 v) { Put(m_anchorMin, v); }
    void SetAnchorMax(Vector2 v) { Put(m_anchorMax, v); }
    void SetPivot(Vector2 v) { Put(m_pivot, v); }
    void SetAnchoredPosition(Vector2 v) { Put(m_anchoredPosition, v); }
    void SetSizeDelta(Vector2 v) { Put(m_sizeDelta, v); }
    void SetLocalScale(Vector3 v) { Put(m_localScale, v); }
    void SetLocalEulerAngles(Vector3 v) { Put(m_localEulerAngles, v); }
    void SetLocalRotationZ(float degrees) { Put(m_localEulerAngles.z, degrees); }

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space, relative to the pivot point.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Sets the size along one axis relative to the anchors' span.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Position of the pivot in the parent's local space.
    Vector2 localPosition() const;
    void SetLocalPosition(Vector2 p);

    // ---- world (screen pixels, origin bottom-left)
    Affine2 LocalToParent() const;
    Affine2 LocalToWorld() const;
    Vector2 position() const;  // world position of the pivot
    void SetPosition(Vector2 world);
    float worldRotationZ() const;  // sum of local z rotations up the tree
    void SetWorldRotationZ(float degrees);
    Vector2 lossyScale() const;
    // The four world corners: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector2 out[4]) const;

    // Screen point to this rectangle's local space (through every ancestor's
    // translation, rotation and scale). False when a scale is zero.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // ---- hierarchy shortcuts (the object owns the tree)
    RectTransform* parent() const;
    RectTransform* root() const;
    int childCount() const;
    RectTransform* GetChild(int i) const;
    RectTransform* Find(std::string_view path) const;
    void SetParent(RectTransform* p, bool keepWorld);
    void SetParent(GameObject* p, bool keepWorld);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Bumped on every change of any rectangle and of the tree (objects made,
    // moved, shown or hidden, components added or taken away): what is worked
    // out from them stays good while it holds still.
    static unsigned long long LayoutVersion() { return s_layoutVersion; }
    static void TouchLayout() { ++s_layoutVersion; }

    // The parent whose space this rectangle is placed in: its object's parent,
    // except for a root canvas, which lives in screen space.
    const RectTransform* SpaceParent() const;

private:
    static void Changed() { ++s_layoutVersion; }
    // Writes `v`; the layout changes only when it is not bit for bit what was there.
    template <class T>
    static void Put(T& field, const T& v) {
        if (std::memcmp(&field, &v, sizeof(T)) == 0) return;
        field = v;
        Changed();
    }
    static inline unsigned long long s_layoutVersion = 1;

    // What rect(), SpaceParent(), LocalToParent() and LocalToWorld() last
    // worked out, good while the layout version is the one noted (0: none).
    // Each is computed exactly as without the notes, so the results are the same.
    struct Worked {
        unsigned long long version = 0;
        const RectTransform* spaceParent = nullptr;
        Rect rect;
        Affine2 localToParent;
        unsigned long long worldVersion = 0;
        Affine2 localToWorld;
    };
    const Worked& Work() const;
    mutable Worked m_worked;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition{0, 0};
    Vector2 m_sizeDelta{100, 100};
    Vector3 m_localScale{1, 1, 1};
    Vector3 m_localEulerAngles{0, 0, 0};
};

}  // namespace platform
