// Shows copies of a picture from a fixed stock of image copies: a clone
// event shows the next free copy with the picture it names; undo events
// hide the last shown copies again.
#pragma once

#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/events/CloneableEv.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/spawning/CopyStock.h"

namespace Quorvin::Pretend {

class PtdCloneable : public PtdComponentActive {
    PF_COMPONENT(PtdCloneable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_reference", m_reference);
        v("m_cloneArea", m_cloneArea);
        v("m_spriteFolders", m_spriteFolders);
        v("m_maxCount", m_maxCount);
        v("m_cloneEvs", m_cloneEvs);
        v("m_undoEvs", m_undoEvs);
        v("m_hasClonedEv", m_hasClonedEv);
        v("m_clonedEv", m_clonedEv);
        v("m_hasUndoneEv", m_hasUndoneEv);
        v("m_undoneEv", m_undoneEv);
    }
    platform::Ref<platform::Image> m_reference;          // the first copy and the template
    platform::Ref<platform::RectTransform> m_cloneArea;  // where the other copies are placed
    std::vector<std::string> m_spriteFolders;
    int m_maxCount = 0;
    std::vector<CloneableEv> m_cloneEvs;
    std::vector<BaseReceiverEv> m_undoEvs;
    bool m_hasClonedEv = false;
    BaseSenderEv m_clonedEv;
    bool m_hasUndoneEv = false;
    BaseSenderEv m_undoneEv;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    const std::vector<platform::Ref<platform::Image>>& Released() const { return m_released; }
    std::size_t FreeCount() const { return m_items.size(); }

private:
    CopyStock::SpriteMap m_sprites;
    std::vector<platform::Ref<platform::Image>> m_items;     // free copies (a stack)
    std::vector<platform::Ref<platform::Image>> m_released;  // shown copies, last shown on top
};

}  // namespace Quorvin::Pretend
