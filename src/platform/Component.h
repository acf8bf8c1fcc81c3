// A component attached to a scene object. Hooks are optional: only components
// that tick by themselves override them; owners drive everything else.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Object.h"

namespace platform {

class GameObject;
class RectTransform;
class FieldVisitor;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return m_gameObject; }
    RectTransform* transform() const;
    const std::string& name() const;

    // Enabled components receive hooks and take part in drawing and hits.
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool e) {
        if (e == m_enabled) return;
        m_enabled = e;
        TouchState();
    }
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The registered type name ("Image", "ColoringMenu", ...).
    virtual const char* TypeName() const = 0;
    // Visits the serialized fields in declaration order (base class first).
    virtual void VisitFields(FieldVisitor& v) { (void)v; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float dt) { (void)dt; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnDestroy() {}
    // Whether Update does anything; the frame loop skips the rest. Asked
    // again whenever the tree or a component's state changes (see StateVersion).
    virtual bool WantsUpdate() const { return false; }

    // Bumped whenever a component is enabled or disabled, woken or started.
    // With the layout version (RectTransform) it tells the frame loop that
    // the components to start and to update are still the ones it found.
    static unsigned long long StateVersion() { return s_stateVersion; }
    static void TouchState() { ++s_stateVersion; }

    // Life-cycle state kept by the runtime.
    bool m_awoken = false;
    bool m_started = false;

    // Which of the few classes the per-frame UI walks look for this is
    // (Graphic, Mask, CanvasGroup, Canvas: each sets its kRole bit), so the
    // walks find them without a cast.
    std::uint8_t roles() const { return m_roles; }

protected:
    std::uint8_t m_roles = 0;

private:
    friend class GameObject;
    static inline unsigned long long s_stateVersion = 1;
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
};

}  // namespace platform

// Declares a component's type name and its field visitor, which routes to
// the class's `Fields(v)` template; define it in the .cpp with PF_FIELDS.
#define PF_COMPONENT(Name)                                      \
public:                                                         \
    static constexpr const char* kTypeName = #Name;             \
    const char* TypeName() const override { return kTypeName; } \
    void VisitFields(::platform::FieldVisitor& v) override;     \
                                                                \
private:

// For components with no serialized fields of their own.
#define PF_COMPONENT_NOFIELDS(Name)                             \
public:                                                         \
    static constexpr const char* kTypeName = #Name;             \
    const char* TypeName() const override { return kTypeName; } \
                                                                \
private:
