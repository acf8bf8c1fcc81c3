/*
 * Turns authored point references into a path once, then lets one MovableUnit per child do the
 * walking. UpdateComponent compares the child count with the remembered one to decide between
 * rebuilding the units and moving them.
 */
#include "pretend/mechanics/PtdMovable.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdMovable)

void PtdMovable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    m_points.clear();
    // Positions are copied as values, so moving a reference afterwards does not change the path.
    for (const auto& ref : m_pointReferences)
        if (const platform::RectTransform* rt = ref.get()) m_points.push_back(rt->anchoredPosition());
    if (m_points.size() < 2)
        platform::Log::Error("movable " + gameObject()->name() + " has " + std::to_string(m_points.size()) +
                             " path points: it needs two, nothing moves");
}

void PtdMovable::Reinit() {
    PtdComponentBase::Reinit();
    m_children.clear();
    // With a count of zero, the next update sees a difference if there are any children and
    // rebuilds their units.
    m_childCount = 0;
}

void PtdMovable::UpdateComponent(float dt) {
    if (m_points.size() < 2) return;
    platform::GameObject* self = gameObject();
    const int count = self->childCount();
    if (count != m_childCount) {
        m_childCount = count;
        m_children.clear();
        for (int i = 0; i < count; ++i)
            if (platform::RectTransform* rt = self->GetChild(i)->transform())
                m_children.emplace_back(rt, m_points, m_speed, m_shouldLoop);
        return;
    }
    for (MovableUnit& unit : m_children) unit.Move(dt);
}

}  // namespace Quorvin::Pretend
