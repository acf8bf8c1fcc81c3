// Releases pretend objects one by one from a pool on events and takes each
// back when it is destroyed. Which items are out is saved ("pool_release"
// + id, one pair per item) and restored on the next visit.
#pragma once

#include <vector>

#include "pretend/events/CloneableEv.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/spawning/PoolItemData.h"

namespace Quorvin::Pretend {

class PtdPoolable : public PtdComponentActive, public IUpdateableComponent {
    PF_COMPONENT(PtdPoolable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_poolEvs", m_poolEvs);
        v("m_items", m_items);
        v("m_hasRetainEv", m_hasRetainEv);
        v("m_retainEv", m_retainEv);
        v("m_hasRunOutEv", m_hasRunOutEv);
        v("m_runOutEv", m_runOutEv);
        v("m_showOnStart", m_showOnStart);
    }
    std::vector<PoolableEv> m_poolEvs;
    std::vector<PoolItemData> m_items;  // in release order
    bool m_hasRetainEv = false;
    PoolableSenderEv m_retainEv;
    bool m_hasRunOutEv = false;
    PoolableSenderEv m_runOutEv;  // sent when a request finds no item left
    bool m_showOnStart = false;   // pooled objects are visible while in the pool

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;
    void OnLoaded() override;
    void ReleaseItem();
};

}  // namespace Quorvin::Pretend
