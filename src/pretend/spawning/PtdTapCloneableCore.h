// Tap-cloning: an event selects a picture (with its size rules); a tap on
// one of the target areas then places a copy of it there, from a fixed
// stock of image copies. Undo events hide the last copy placed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/events/CloneableEv.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/spawning/CopyStock.h"
#include "pretend/spawning/PtdTapCloneable.h"

namespace Quorvin::Pretend {

class PtdTapCloneableCore : public PtdComponentActive {
    PF_COMPONENT(PtdTapCloneableCore)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_tapCloneable", m_tapCloneable);
        v("m_reference", m_reference);
        v("m_spriteFolders", m_spriteFolders);
        v("m_maxCount", m_maxCount);
        v("m_cloneEvs", m_cloneEvs);
        v("m_undoEvs", m_undoEvs);
        v("m_spriteSelectedEv", m_spriteSelectedEv);
        v("m_hasClonedEv", m_hasClonedEv);
        v("m_clonedEv", m_clonedEv);
        v("m_hasUndoneEv", m_hasUndoneEv);
        v("m_undoneEv", m_undoneEv);
    }
    std::vector<platform::Ref<PtdTapCloneable>> m_tapCloneable;  // the target areas
    platform::Ref<platform::Image> m_reference;
    std::vector<std::string> m_spriteFolders;
    int m_maxCount = 0;
    std::vector<CloneableEv> m_cloneEvs;  // select the picture the event names
    std::vector<BaseReceiverEv> m_undoEvs;
    BaseSenderEv m_spriteSelectedEv;
    bool m_hasClonedEv = false;
    BaseSenderEv m_clonedEv;
    bool m_hasUndoneEv = false;
    BaseSenderEv m_undoneEv;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Places a copy of the selected picture in area at the screen position.
    void ClonedOnTarget(platform::RectTransform* area, platform::Vector2 pos);

    const std::vector<platform::Ref<platform::Image>>& Released() const { return m_released; }
    const platform::Sprite* SelectedSprite() const { return m_selectedSprite.get(); }

private:
    CopyStock::SpriteMap m_sprites;
    std::vector<platform::Ref<platform::Image>> m_items;
    std::vector<platform::Ref<platform::Image>> m_released;
    std::shared_ptr<platform::Sprite> m_selectedSprite;
    platform::Ref<platform::RectTransform> m_rectTransform;
    float m_selectedMaxSize = 0;
    float m_nativeSizeRatio = 0;
};

}  // namespace Quorvin::Pretend
