// Piles copies of pictures on top of each other (a tower of scoops): an
// event adds the picture it names on top; a tap removes the bottom one and
// the rest slide down.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/spawning/CStacker.h"
#include "pretend/spawning/CopyStock.h"
#include "ui/CGestureHandler.h"

namespace Quorvin::Pretend {

class PtdStackCloner : public PtdComponentActive, public IUpdateableComponent {
    PF_COMPONENT(PtdStackCloner)
public:
    static constexpr float kItemMaxSize = 200.0f;
    static constexpr float kMoveTime = 0.2f;

    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_creamRef", m_creamRef);
        v("m_maxItem", m_maxItem);
        v("m_spriteFolder", m_spriteFolder);
        v("m_cloneEvs", m_cloneEvs);
        v("m_creamContainer", m_creamContainer);
        v("m_spacing", m_spacing);
    }
    platform::Ref<platform::Image> m_creamRef;  // the first item and the template
    int m_maxItem = 10;
    std::string m_spriteFolder;
    std::vector<BaseReceiverEv> m_cloneEvs;
    platform::Ref<platform::RectTransform> m_creamContainer;  // its anchored position is the bottom of the pile
    float m_spacing = -10;

    PtdStackCloner();
    ~PtdStackCloner() override;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Every matching entry whose event names a picture stacks it; always false.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;
    void StackNew(std::shared_ptr<platform::Sprite> sprite);
    void Restack();
    void OnTap(platform::Vector2 pos);

    const std::vector<platform::Ref<platform::Image>>& Stacking() const { return m_stacking; }

private:
    CopyStock::SpriteMap m_spriteCollections;
    std::vector<platform::Ref<platform::Image>> m_pools;
    std::vector<platform::Ref<platform::Image>> m_stacking;  // bottom first
    std::unique_ptr<UI::CGestureHandler> m_gestureHandler;
    std::unique_ptr<CStacker> m_stacker;
};

}  // namespace Quorvin::Pretend
