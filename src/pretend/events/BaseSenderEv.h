// Sent pretend events: the base record (a sender id and an event id) and the
// plain sender kinds. Components hold these as editor data and send them
// through their component's BroadcastEvent; a record with both ids empty is
// not sendable, which is how optional notifications are left unset.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/SfxData.h"

namespace Quorvin::Pretend {

class BaseSenderEv {
public:
    BaseSenderEv() = default;
    explicit BaseSenderEv(std::string eventId) : m_eventId(std::move(eventId)) {}
    BaseSenderEv(std::string senderId, std::string eventId)
        : m_senderId(std::move(senderId)), m_eventId(std::move(eventId)) {}
    BaseSenderEv(const BaseSenderEv&) = default;
    BaseSenderEv& operator=(const BaseSenderEv&) = default;
    virtual ~BaseSenderEv() = default;

    template <class V>
    void Fields(V& v) {
        v("m_senderId", m_senderId);
        v("m_eventId", m_eventId);
    }

    std::string m_senderId;  // who sends
    std::string m_eventId;   // what happened

    // False only when both ids are empty.
    bool IsSendable() const { return !m_senderId.empty() || !m_eventId.empty(); }
    // "Event ID = <event id>, Sender ID = <sender id>".
    std::string ToString() const { return "Event ID = " + m_eventId + ", Sender ID = " + m_senderId; }
    // A copy of the same kind (for events kept until the scene has loaded).
    virtual std::unique_ptr<BaseSenderEv> Clone() const { return std::make_unique<BaseSenderEv>(*this); }
};

// Declares a sender kind's copy of its own kind.
#define PTD_SENDER_KIND(Name) \
    std::unique_ptr<BaseSenderEv> Clone() const override { return std::make_unique<Name>(*this); }

enum class DragType : std::int32_t { Began = 0, Dragging = 1, Ended = 2 };
enum class PressType : std::int32_t { Hold = 0, Release = 1 };

// One step of a tappable: the event to send and the sounds played on the tap.
class TapSenderEv : public BaseSenderEv {
public:
    using BaseSenderEv::BaseSenderEv;
    TapSenderEv() = default;
    explicit TapSenderEv(const BaseSenderEv& ev, std::vector<Audio::SfxData> sfxs = {})
        : BaseSenderEv(ev), m_sfxs(std::move(sfxs)) {}
    template <class V>
    void Fields(V& v) {
        BaseSenderEv::Fields(v);
        v("m_sfxs", m_sfxs);
    }
    std::vector<Audio::SfxData> m_sfxs;
    PTD_SENDER_KIND(TapSenderEv)
};

// Sent by a poolable on retain and on running out.
class PoolableSenderEv : public BaseSenderEv {
public:
    using BaseSenderEv::BaseSenderEv;
    PoolableSenderEv() = default;
    explicit PoolableSenderEv(const BaseSenderEv& ev) : BaseSenderEv(ev) {}
    PTD_SENDER_KIND(PoolableSenderEv)
};

// Sent by a puzzle when solved.
class PuzzleableEv : public BaseSenderEv {
public:
    using BaseSenderEv::BaseSenderEv;
    PuzzleableEv() = default;
    explicit PuzzleableEv(const BaseSenderEv& ev) : BaseSenderEv(ev) {}
    PTD_SENDER_KIND(PuzzleableEv)
};

// Sent when tweens played on an event are done or stopped.
class TweenSenderEv : public BaseSenderEv {
public:
    using BaseSenderEv::BaseSenderEv;
    TweenSenderEv() = default;
    explicit TweenSenderEv(const BaseSenderEv& ev) : BaseSenderEv(ev) {}
    PTD_SENDER_KIND(TweenSenderEv)
};

// Sent by a stickable after sticking.
class StickableSenderEv : public BaseSenderEv {
public:
    using BaseSenderEv::BaseSenderEv;
    StickableSenderEv() = default;
    explicit StickableSenderEv(const BaseSenderEv& ev) : BaseSenderEv(ev) {}
    PTD_SENDER_KIND(StickableSenderEv)
};

// The template of a random-number result: the inclusive range of the number.
class RandomNumberSenderEv : public BaseSenderEv {
public:
    using BaseSenderEv::BaseSenderEv;
    RandomNumberSenderEv() = default;
    RandomNumberSenderEv(const BaseSenderEv& ev, int minNumber, int maxNumber)
        : BaseSenderEv(ev), m_minNumber(minNumber), m_maxNumber(maxNumber) {}
    template <class V>
    void Fields(V& v) {
        BaseSenderEv::Fields(v);
        v("m_minNumber", m_minNumber);
        v("m_maxNumber", m_maxNumber);
    }
    int m_minNumber = 0;
    int m_maxNumber = 0;
    PTD_SENDER_KIND(RandomNumberSenderEv)
};

// Drag notifications (no component sends one).
class DragSenderEv : public BaseSenderEv {
public:
    using BaseSenderEv::BaseSenderEv;
    DragSenderEv() = default;
    DragSenderEv(const BaseSenderEv& ev, DragType type) : BaseSenderEv(ev), m_type(type) {}
    template <class V>
    void Fields(V& v) {
        BaseSenderEv::Fields(v);
        v("m_type", m_type);
    }
    DragType m_type = DragType::Began;
    PTD_SENDER_KIND(DragSenderEv)
};

// Press notifications (no component sends one).
class PressSenderEv : public BaseSenderEv {
public:
    using BaseSenderEv::BaseSenderEv;
    PressSenderEv() = default;
    PressSenderEv(const BaseSenderEv& ev, PressType type) : BaseSenderEv(ev), m_type(type) {}
    template <class V>
    void Fields(V& v) {
        BaseSenderEv::Fields(v);
        v("m_type", m_type);
    }
    PressType m_type = PressType::Hold;
    PTD_SENDER_KIND(PressSenderEv)
};

}  // namespace Quorvin::Pretend
