// Records and tracks over the record stores: RecordEv writes under record
// ids when it matches; TrackerEv (not a receiver) names a record to read,
// TrackNumberEv adds a threshold and the event sent when it is reached.
#pragma once

#include <string>
#include <vector>

#include "pretend/events/BaseReceiverEv.h"

namespace Quorvin::Pretend {

class RecordEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    RecordEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_recordIds", m_recordIds);
        v("m_isTemporary", m_isTemporary);
        v("m_onRecordedEv", m_onRecordedEv);
    }
    std::vector<std::string> m_recordIds;
    bool m_isTemporary = false;  // the temporary store instead of the saved one
    BaseSenderEv m_onRecordedEv;
};

class TrackerEv {
public:
    virtual ~TrackerEv() = default;
    TrackerEv() = default;
    TrackerEv(const TrackerEv&) = default;
    TrackerEv& operator=(const TrackerEv&) = default;
    template <class V>
    void Fields(V& v) {
        v("m_recordId", m_recordId);
        v("m_isTemporary", m_isTemporary);
    }
    std::string m_recordId;
    bool m_isTemporary = false;
};

class TrackNumberEv : public TrackerEv {
public:
    template <class V>
    void Fields(V& v) {
        TrackerEv::Fields(v);
        v("m_threshold", m_threshold);
        v("m_isRepeatable", m_isRepeatable);
        v("m_onDoneEv", m_onDoneEv);
    }
    int m_threshold = 0;
    bool m_isRepeatable = false;
    BaseSenderEv m_onDoneEv;
};

}  // namespace Quorvin::Pretend
