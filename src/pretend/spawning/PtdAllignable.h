// Keeps the children of its object in a row centred on its middle, bottoms
// level; when a child is added or removed they glide to their new places.
#pragma once

#include <memory>

#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentBase.h"
#include "pretend/spawning/CAlligner.h"

namespace Quorvin::Pretend {

class PtdAllignable : public PtdComponentBase, public IUpdateableComponent {
    PF_COMPONENT(PtdAllignable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("m_duration", m_duration);
        v("m_spacing", m_spacing);
    }
    float m_duration = 0.1f;
    float m_spacing = 10;

    void UpdateComponent(float dt) override;

private:
    std::unique_ptr<CAlligner> m_arranger;
    int m_childCount = 0;
};

}  // namespace Quorvin::Pretend
