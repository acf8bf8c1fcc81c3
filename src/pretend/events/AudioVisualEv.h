// Receivers of the presentation and navigation components: sounds, tweens of
// the receiving object, scene switches and screen captures.
#pragma once

#include <string>
#include <vector>

#include "audio/SfxData.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Quorvin::Pretend {

// A tween of the receiving object's chainer to play, or to stop and remove.
struct TweenableData {
    // Fields is a template, so it cannot be virtual: a visitor sees the members of the static type
    // it is called on.
    template <class V>
    void Fields(V& v) {
        v("m_tweenId", m_tweenId);
        v("m_shouldStop", m_shouldStop);
    }
    std::string m_tweenId;
    // The default plays the tween, so an entry that only names an id starts it.
    bool m_shouldStop = false;
};

class AudioEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    AudioEv() = default;
    template <class V>
    void Fields(V& v) {
        // Hands the visitor the scope and id patterns; without this call only m_sfxs would be
        // visited.
        BaseReceiverEv::Fields(v);
        v("m_sfxs", m_sfxs);
    }
    std::vector<Audio::SfxData> m_sfxs;
};

// Carries a list of tweens but a single done event, where AudioVisualEv pairs one tween with
// sounds.
class VisualEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    VisualEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_data", m_data);
        v("m_onDoneTweenEv", m_onDoneTweenEv);
    }
    std::vector<TweenableData> m_data;
    // Optional: with both ids empty IsSendable() is false.
    TweenSenderEv m_onDoneTweenEv;
};

class AudioVisualEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    AudioVisualEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_tween", m_tween);
        v("m_sfxs", m_sfxs);
        v("m_onDoneTweenEv", m_onDoneTweenEv);
    }
    TweenableData m_tween;
    std::vector<Audio::SfxData> m_sfxs;
    // Held by value as a TweenSenderEv, so Clone() on it yields that kind and not the base.
    TweenSenderEv m_onDoneTweenEv;
};

class NavigatorSceneEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    NavigatorSceneEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_sceneId", m_sceneId);
        v("m_sfxs", m_sfxs);
    }
    std::string m_sceneId;
    std::vector<Audio::SfxData> m_sfxs;
};

// Adds no parameters: the file name belongs to the holding PtdScreenCapture, so its entries share
// one name. The inherited Fields visits the pattern alone.
class ScreenCaptureEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    ScreenCaptureEv() = default;
};

}  // namespace Quorvin::Pretend
