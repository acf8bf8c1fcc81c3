/*
 * Start builds a gesture handler for taps and a tweener for the pulse, and Update drives both each
 * frame. A recognised tap comes back through the bound OnTap, which opens the link.
 */
#include "pretend/presentation/UrlButton.h"

#include "platform/FieldTypes.h"
#include "platform/LinkOpener.h"
#include "tween/CTweenScale.h"

namespace Quorvin::Pretend {

PF_FIELDS(UrlButton)

UrlButton::UrlButton() = default;
UrlButton::~UrlButton() = default;

void UrlButton::Start() {
    m_tapHandler = std::make_unique<UI::CGestureHandler>(gameObject());
    m_tapHandler->SetTappable();
    // The listener is bound to this object, which also owns the handler.
    m_tapHandler->OnTapListeners += UI::OnTap::Bind<&UrlButton::OnTap>(this);
    m_tweener = std::make_unique<Tween::CTweenChainer>(Tween::TweenerType::Simultaneous);
    auto pulse = std::make_shared<Tween::CTweenScale>(gameObject(), platform::Vector2{1.1f, 1.1f}, 1.0f, 0.0f,
                                                      Tween::Easing::OutQuad, Tween::TargetType::RectTransform);
    // A loop count of -1 repeats without end, and Yoyo plays every second pass backwards, so the
    // scale swings back instead of jumping.
    pulse->SetLoop(-1, Tween::Loop::Yoyo);
    m_tweener->Add(Tween::TweenRef(pulse));
    m_tweener->PlayExistingAll();
}

void UrlButton::Update(float dt) {
    // The members are empty until Start has run, hence the checks.
    if (m_tweener) m_tweener->Update(dt);
    if (m_tapHandler) m_tapHandler->UpdateHandler(dt);
}

void UrlButton::OnTap(platform::Vector2) {
    // Every link leaves through OpenURL, which hands it to the grown-ups' gate.
    platform::OpenURL(LinkAndroid);
}

}  // namespace Quorvin::Pretend
