// Two queues that pass items back and forth: taking from one appends the
// item to the other, so nothing is lost until the queues are cleared.
#pragma once

#include <deque>
#include <vector>

namespace Quorvin {

template <class T>
class CDoubleQueue {
public:
    CDoubleQueue() = default;
    explicit CDoubleQueue(const std::vector<T>& items) : m_first(items.begin(), items.end()) {}

    std::deque<T> m_first;
    std::deque<T> m_second;

    void Enqueue(const T& item) { m_first.push_back(item); }
    // The head of the first queue, moved to the back of the second; T{} when empty.
    T DequeueFirst() { return Move(m_first, m_second); }
    // The head of the second queue, moved to the back of the first; T{} when empty.
    T DequeueSecond() { return Move(m_second, m_first); }
    int Count() const { return static_cast<int>(m_first.size() + m_second.size()); }

private:
    static T Move(std::deque<T>& from, std::deque<T>& to) {
        if (from.empty()) return T{};
        T item = from.front();
        from.pop_front();
        to.push_back(item);
        return item;
    }
};

}  // namespace Quorvin
