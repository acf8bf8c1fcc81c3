// A bounded counter: Cur counts up to Max and down to 0, and Reset returns it
// to the value it started with.
#pragma once

namespace Quorvin {

class CapacityData {
public:
    explicit CapacityData(int max) : m_max(max) {}
    CapacityData(int max, int cur) : m_max(max), m_cur(cur), m_initCur(cur) {}
    // Copies Max and Cur; the other's Cur becomes the value Reset returns to.
    CapacityData(const CapacityData& other) : m_max(other.m_max), m_cur(other.m_cur), m_initCur(other.m_cur) {}
    CapacityData& operator=(const CapacityData&) = default;

    int Max() const { return m_max; }
    int Cur() const { return m_cur; }
    int InitCur() const { return m_initCur; }

    bool IsAny() const { return m_cur > 0; }
    bool IsFull() const { return m_cur == m_max; }
    // False, changing nothing, when full; otherwise counts one up.
    bool Add() {
        if (m_cur == m_max) return false;
        ++m_cur;
        return true;
    }
    // Counts one down, never below 0; true when there was one to take.
    bool Remove() {
        bool had = m_cur >= 1;
        m_cur = m_cur - 1 < 0 ? 0 : m_cur - 1;
        return had;
    }
    void Reset() { m_cur = m_initCur; }

private:
    int m_max = 0;
    int m_cur = 0;
    int m_initCur = 0;
};

}  // namespace Quorvin
