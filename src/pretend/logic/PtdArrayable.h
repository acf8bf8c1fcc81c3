// A picture table on an image: a key chooses a row (from a key event or a
// selection list), a value chooses the picture in it; a frame animation can
// play the row's pictures. Key, value and the choosing list are saved.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SpriteData.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "pretend/events/CounterDeltaEv.h"
#include "pretend/events/SelectArrayEv.h"
#include "pretend/logic/ArrayImageData.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "tween/CTween.h"
#include "tween/ITweenTarget.h"
#include "tween/ITweenTargetData.h"

namespace Quorvin::Pretend {

class PtdArrayable : public PtdComponentActive,
                     public IUpdateableComponent,
                     public Tween::ITweenTarget<Tween::TweenAnimData> {
    PF_COMPONENT(PtdArrayable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_keyEvs", m_keyEvs);
        v("m_valueEvs", m_valueEvs);
        v("m_selectKeyEvs", m_selectKeyEvs);
        v("m_animEvs", m_animEvs);
        v("m_target", m_target);
        v("m_keyData", m_keyData);
        v("m_maxSize", m_maxSize);
        v("m_defaultKeyId", m_defaultKeyId);
        v("m_defaultValueId", m_defaultValueId);
        v("m_onAppearAlpha", m_onAppearAlpha);
    }
    std::vector<ArrayableEv> m_keyEvs;          // the sent event id becomes the key
    std::vector<ArrayableEv> m_valueEvs;        // the sent event id becomes the value
    std::vector<SelectArrayEv> m_selectKeyEvs;  // lists whose selection becomes the key
    std::vector<ArrayableAnimEv> m_animEvs;     // play the key's pictures as frames
    platform::Ref<platform::Image> m_target;
    std::vector<ArrayImageData> m_keyData;
    float m_maxSize = 0;
    std::string m_defaultKeyId;
    std::string m_defaultValueId;
    float m_onAppearAlpha = 1;

    PtdArrayable();
    ~PtdArrayable() override;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void Reinit() override;
    void OnLoaded() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;
    Tween::TweenAnimData& GetTargetData(Tween::TweenAnimData& data) override;
    void SetTargetData(const Tween::TweenAnimData& data) override;

    // Shows the picture of Key and Value; unless isInit, sized and faded in.
    void Render(bool isInit);

    const std::string& Key() const { return m_key; }
    const std::string& Value() const { return m_value; }
    bool IsAnimating() const { return m_animTween != nullptr; }

private:
    void SetKey(std::string key);

    std::map<std::string, std::map<std::string, std::shared_ptr<platform::Sprite>>> m_collections;
    platform::Vector2 m_originScale{1, 1};
    float m_originAlpha = 1;
    // The current key's pictures; none for an unknown key or one without pictures.
    std::optional<std::vector<SpriteData>> m_curValueData;
    std::unique_ptr<Tween::CTween<Tween::TweenAnimData>> m_animTween;
    std::string m_key;
    std::string m_value;
};

}  // namespace Quorvin::Pretend
