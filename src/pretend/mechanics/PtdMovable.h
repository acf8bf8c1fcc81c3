// Moves the children of its scene object along a fixed path of points, each
// from where it stands, at m_speed segment lengths per second, optionally
// over and over. Adding or removing a child restarts every child's walk
// from its current position. A path needs two points at least.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/mechanics/MovableUnit.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentBase.h"

namespace Quorvin::Pretend {

class PtdMovable : public PtdComponentBase, public IUpdateableComponent {
    PF_COMPONENT(PtdMovable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("m_pointReferences", m_pointReferences);
        v("m_speed", m_speed);
        v("m_shouldLoop", m_shouldLoop);
    }
    std::vector<platform::Ref<platform::RectTransform>> m_pointReferences;
    float m_speed = 0.3f;
    bool m_shouldLoop = false;

    // The points from the references' anchored positions; fewer than two
    // (missing references are left out) make no path, logged once.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // The walks start again from where the children stand, next frame.
    void Reinit() override;
    // Rebuilds the units when the child count changed (nothing moves that
    // frame); otherwise moves every unit.
    void UpdateComponent(float dt) override;

    const std::vector<platform::Vector2>& Points() const { return m_points; }
    const std::vector<MovableUnit>& Units() const { return m_children; }

private:
    std::vector<platform::Vector2> m_points;
    std::vector<MovableUnit> m_children;
    int m_childCount = 0;
};

}  // namespace Quorvin::Pretend
