// The play scene's decoration of the current picture. The tray's stickers
// are stamps: a drag out of the tray takes a copy (the tray never empties),
// a copy let go over the picture sticks there and anywhere else slides back
// into the tray and is gone. A placed sticker can be dragged again, made
// bigger or smaller and turned with two fingers, and removed by dropping it
// onto the tray. Each picture keeps its own stickers (place, size, turn,
// order) and background in the board's record, under the picture's key.
#pragma once

#include <string>
#include <vector>

#include "audio/SfxData.h"
#include "audio/SfxManager.h"
#include "coloring/StickerPlacement.h"
#include "platform/EventHandlers.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/objects/PtdPersister.h"
#include "ui/CScrollable.h"

namespace Puddlefern::Coloring {

class StickerBoard : public Quorvin::Pretend::PtdComponentActive,
                     public Quorvin::Pretend::IUpdateableComponent,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler {
    PF_COMPONENT(StickerBoard)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_picture", m_picture);
        v("m_holder", m_holder);
        v("m_tray", m_tray);
        v("m_strip", m_strip);
        v("m_dragLayer", m_dragLayer);
        v("m_template", m_template);
        v("m_sources", m_sources);
        v("m_size", m_size);
        v("m_maxCount", m_maxCount);
        v("m_backgroundEv", m_backgroundEv);
        v("m_placedEv", m_placedEv);
        v("m_pickSfx", m_pickSfx);
        v("m_stickSfx", m_stickSfx);
        v("m_backSfx", m_backSfx);
        v("m_fullSfx", m_fullSfx);
    }
    platform::Ref<platform::RectTransform> m_picture;       // the picture as drawn: the drop area
    platform::Ref<platform::RectTransform> m_holder;        // over the picture: parent of the placed stickers
    platform::Ref<platform::RectTransform> m_tray;          // dropping here takes a sticker away
    platform::Ref<platform::RectTransform> m_strip;         // the tray's scrolling row of stickers
    platform::Ref<platform::RectTransform> m_dragLayer;     // above everything while a sticker is carried
    platform::Ref<platform::GameObject> m_template;         // a hidden image: the model of every copy
    std::vector<platform::Ref<platform::Image>> m_sources;  // the tray's stickers; the object's name names it
    float m_size = 200;                                     // a placed sticker's side at size 1, picture units
    int m_maxCount = 200;                                   // stickers per picture
    Quorvin::Pretend::BaseReceiverEv m_backgroundEv;        // a background chosen for this picture
    Quorvin::Pretend::BaseSenderEv m_placedEv;              // sent when a sticker sticks
    Quorvin::Audio::SfxData m_pickSfx;
    Quorvin::Audio::SfxData m_stickSfx;
    Quorvin::Audio::SfxData m_backSfx;
    Quorvin::Audio::SfxData m_fullSfx;

    StickerBoard();
    ~StickerBoard() override;

    void InitComponent(Quorvin::Core::ISceneStarter& sceneStarter,
                       Quorvin::Pretend::IGameController& gameController) override;
    // The record's stickers of this picture are put back; unusable ones are logged and left in the tray.
    void OnLoaded() override;
    // Shows this picture's saved background.
    void OnStartGame() override;
    bool OnReceiveEvent(const Quorvin::Pretend::BaseSenderEv& ev, Quorvin::Pretend::EventScope scope) override;
    void UpdateComponent(float dt) override;

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;

    // The stickers on the picture, bottom first, as the record holds them.
    std::vector<StickerPlacement> Placements() const;
    // The key this picture's decoration is kept under ("<game>_<level>").
    const std::string& PictureKey() const { return m_pictureKey; }
    // Forgets a picture's stickers and background, for a picture that is gone.
    static void ForgetPicture(Quorvin::Pretend::PtdPersister& persister, const std::string& pictureKey);
    static constexpr const char* kStickersKey = "stickers_";
    static constexpr const char* kBackgroundKey = "background_";
    static constexpr const char* kCarriedKey = "shared_carried";

private:
    struct Placed {
        platform::Ref<platform::RectTransform> rt;
        std::string name;
    };
    struct Finger {
        int id = 0;
        platform::Vector2 pos;
        platform::Ref<platform::GameObject> hit;
    };
    struct Carry {  // a sticker under a finger
        int finger = -1;
        platform::Ref<platform::RectTransform> rt;
        std::string name;
        int slot = -1;
        platform::Vector2 offset;  // from the finger to the sticker's centre
    };
    struct Pinch {
        int a = -1, b = -1;
        platform::Ref<platform::RectTransform> rt;
        platform::Vector2 a0, b0, centre0;
        float scale0 = 1, turn0 = 0;
    };
    struct Slide {  // a sticker on its way back into the tray
        platform::Ref<platform::RectTransform> rt;
        platform::Vector2 from, to;
        platform::Vector2 scaleFrom, scaleTo;
        float turnFrom = 0;
        float t = 0;
    };
    struct Shake {
        platform::Ref<platform::RectTransform> rt;
        float t = 0;
    };

    Finger* FindFinger(int id);
    int SlotOf(const platform::GameObject* g) const;
    int PlacedOf(const platform::GameObject* g) const;
    int PlacedAt(platform::Vector2 screen) const;
    platform::GameObject* NewCopy(int slot);
    void Drop(Carry carry, platform::Vector2 finger);
    void Stick(platform::RectTransform* rt, const std::string& name);
    void SlideBack(platform::RectTransform* rt, const std::string& name);
    void StartPinch();
    void UpdatePinch();
    void EndPinch();
    void RemovePlaced(const platform::RectTransform* rt);
    platform::Vector2 PictureHalf() const;
    bool PutBack(const StickerPlacement& p);
    void CarrySharedRecord();
    // Rewrites this picture's stickers in the record.
    void WriteRecord();
    void PlaySfx(const Quorvin::Audio::SfxData& sfx);
    void UpdateStripLimit();

    std::string m_pictureKey = "none";
    std::vector<Placed> m_placed;
    std::vector<Finger> m_fingers;
    Carry m_carry;
    Carry m_scroll;  // only the finger is used
    Pinch m_pinch;
    std::vector<Slide> m_slides;
    std::vector<Shake> m_shakes;
    std::unique_ptr<Quorvin::UI::CScrollable> m_scrollable;
    platform::Ref<Quorvin::Audio::SfxManager> m_sfxManager;
    platform::Ref<Quorvin::Pretend::PtdPersister> m_ptdPersister;
};

}  // namespace Puddlefern::Coloring
