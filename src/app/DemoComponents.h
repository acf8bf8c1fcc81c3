// Components of the widget demo scene: a tap counter shown in a text, a
// pulse that fades a canvas group, and a log of the pointer events that an
// event trigger forwards (scripted runs check their order).
#pragma once

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "platform/TypeRegistry.h"

namespace app {

class DemoCounter : public platform::Component {
    PF_COMPONENT(DemoCounter)
public:
    template <class V>
    void Fields(V& v) {
        v("m_label", m_label);
    }
    platform::Ref<platform::Text> m_label;
    void Count();

private:
    int m_count = 0;
};

class DemoPulse : public platform::Component {
    PF_COMPONENT(DemoPulse)
public:
    template <class V>
    void Fields(V& v) {
        v("m_period", m_period);
    }
    float m_period = 2.0f;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

private:
    float m_time = 0;
};

class DemoEventLog : public platform::Component {
    PF_COMPONENT_NOFIELDS(DemoEventLog)
public:
    void Log(const std::string& what);
};

void RegisterDemoTypes(platform::TypeRegistry& registry);

}  // namespace app
