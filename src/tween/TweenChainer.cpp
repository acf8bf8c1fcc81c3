/*
 * Ties the chainer's life to the scene component. Until Start has made the chainer, updates and
 * outside calls are silently dropped.
 */
#include "tween/TweenChainer.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"

namespace Quorvin::Tween {

PF_FIELDS(TweenChainer)

void TweenChainer::Start() {
    m_tweener = std::make_unique<CTweenChainer>(m_tweenerType);
    // Registration must come before Replay, which starts tweens by id and so needs them to be
    // known.
    m_tweener->Add(gameObject(), true);
    Replay();
}

void TweenChainer::Update(float dt) {
    if (m_tweener) m_tweener->Update(dt);
}

void TweenChainer::Play(const std::string& tweenId) {
    if (m_tweener) m_tweener->PlayExistingTween({tweenId});
}

void TweenChainer::Stop() {
    if (m_tweener) m_tweener->Stop();
}

void TweenChainer::FastForward() {
    if (m_tweener) m_tweener->FastForward();
}

void TweenChainer::Replay() {
    if (!m_tweener) return;
    m_tweener->FastForward();
    m_tweener->PlayExistingTween(m_playOnAwake);
}

}  // namespace Quorvin::Tween
