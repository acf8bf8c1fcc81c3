/*
 * Joins a screen to its view manager; Setup gathers the tweens before calling AddView, because the
 * manager reads Tweens() and sets them up during that call.
 */
#include "ui/CScreen.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"

namespace Quorvin::UI {

PF_FIELDS(CScreen)

void CScreen::Setup(Core::ISceneStarter&, IViewManager& viewManager) {
    m_viewManager = &viewManager;
    // Emptied first so that a repeated Setup does not list a tween twice.
    m_tweens.clear();
    for (Tween::ITween* t : gameObject()->GetComponentsInChildren<Tween::ITween>(true))
        m_tweens.push_back(Tween::TweenRef::Weak(t));
    viewManager.AddView(this, m_data.m_isDefault);
}

bool CScreen::Visible() const { return gameObject()->activeSelf(); }

void CScreen::SetVisible(bool visible) { gameObject()->SetActive(visible); }

}  // namespace Quorvin::UI
