// Receivers of the logic components: counters, texts, sequences, picture
// tables and random numbers.
#pragma once

#include <string>

#include "pretend/events/BaseReceiverEv.h"

namespace Quorvin::Pretend {

// The inherited constructors set only the pattern, so an entry built through them has no reset and
// a delta of 0.
class CounterDeltaEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    CounterDeltaEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_resetFirst", m_resetFirst);
        v("m_delta", m_delta);
    }
    bool m_resetFirst = false;
    int m_delta = 0;
};

class CounterMaxEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    CounterMaxEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_max", m_max);
    }
    // Starts at 0, and no separate flag tells an unset maximum from a real 0.
    int m_max = 0;
};

class TextEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    TextEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_text", m_text);
    }
    std::string m_text;
};

// Has no data of its own: the match is the whole message.
class SequentialEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    SequentialEv() = default;
};

// The event's id becomes the picture table's new key or value.
class ArrayableEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    // No key or value is stored here, since it comes from the sent event; in PtdArrayable, the
    // list the entry sits in decides which of the two changes.
    ArrayableEv() = default;
};

class ArrayableAnimEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    ArrayableAnimEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_duration", m_duration);
    }
    // With 0.5, a key of four pictures becomes four tween nodes of 0.5 each.
    float m_duration = 0;  // seconds per picture
};

// Sends a random-number event made from its template.
class RandomNumberEvent : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    RandomNumberEvent() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_onRandomNumberEv", m_onRandomNumberEv);
    }
    // Both ends can be drawn: 1 and 6 allow six results. Left at its defaults, the range holds
    // only 0.
    RandomNumberSenderEv m_onRandomNumberEv;
};

}  // namespace Quorvin::Pretend
