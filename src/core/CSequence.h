// Matching a fixed expected order of values one at a time: a value that does
// not match the next expected one restarts the whole sequence.
#pragma once

#include <deque>
#include <vector>

namespace Quorvin {

template <class T>
class CSequence {
public:
    std::vector<T> m_initialSequences;  // the full expected order
    std::deque<T> m_sequences;          // the part not yet matched

    void AddSequence(const T& item) {
        m_initialSequences.push_back(item);
        m_sequences.push_back(item);
    }
    // Replaces the expected order with a copy of `items` and restarts.
    void AddSequences(const std::vector<T>& items) {
        m_initialSequences = items;
        ResetSequences();
    }
    const std::vector<T>& ResetSequences() {
        m_sequences.assign(m_initialSequences.begin(), m_initialSequences.end());
        return m_initialSequences;
    }
    void ClearAll() {
        m_initialSequences.clear();
        m_sequences.clear();
    }
    int Count() const { return static_cast<int>(m_sequences.size()); }
    const std::vector<T>& GetInitialSequences() const { return m_initialSequences; }

    static bool Compare(const T& x, const T& y) { return x == y; }

    // False on an empty queue. A match takes the head and returns true; a
    // mismatch restarts the sequence (the breaking value is not tried again).
    bool IsMatchPeek(const T& seq) {
        if (m_sequences.empty()) return false;
        if (Compare(m_sequences.front(), seq)) {
            m_sequences.pop_front();
            return true;
        }
        ResetSequences();
        return false;
    }
    // The head, taken off, or T{} when nothing is left.
    T DequeueSequence() {
        if (m_sequences.empty()) return T{};
        T head = std::move(m_sequences.front());
        m_sequences.pop_front();
        return head;
    }
};

}  // namespace Quorvin
