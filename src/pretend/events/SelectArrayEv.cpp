/*
 * Keeps an index into m_ids, moved by step receivers or set from a key, and hands out the id it
 * points at.
 */
#include "pretend/events/SelectArrayEv.h"

#include <algorithm>

#include "platform/Log.h"

namespace Quorvin::Pretend {

bool SelectArrayEv::CheckIds(const std::string& holder) {
    if (!m_ids.empty()) return true;
    if (!m_reported) {
        m_reported = true;
        platform::Log::Error(holder + ": a selection list has no ids; it never selects");
    }
    return false;
}

bool SelectArrayEv::Matches(const BaseSenderEv& ev, EventScope scope, bool ignoreScope) {
    if (m_ids.empty()) {
        CheckIds("selection list");
        return false;
    }
    for (const SelectableEv& s : m_selectEvs) {
        if (!s.Matches(ev, scope, ignoreScope)) continue;
        // Added in 64 bits so that a large step cannot overflow int. With three ids and index 2, a
        // step of 5 gives 7, clamped to 2.
        long long idx = static_cast<long long>(m_idx) + s.m_delta;
        m_idx = static_cast<int>(std::clamp<long long>(idx, 0, static_cast<long long>(m_ids.size()) - 1));
        // True even when the clamp left the index where it was.
        return true;
    }
    return false;
}

void SelectArrayEv::SetSelected(const std::string& key) {
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (StringExt::IsEqual(m_ids[i], key)) m_idx = static_cast<int>(i);
}

const std::string& SelectArrayEv::GetSelected() const {
    // Static, so the returned reference outlives the call.
    static const std::string kNone;
    if (m_idx < 0 || static_cast<std::size_t>(m_idx) >= m_ids.size()) return kNone;
    return m_ids[static_cast<std::size_t>(m_idx)];
}

}  // namespace Quorvin::Pretend
