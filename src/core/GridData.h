// A grid cell: row and column, also reachable by index (0 the row, any other
// index the column).
#pragma once

namespace Quorvin {

struct GridData {
    GridData() = default;
    GridData(int r, int c) : m_row(r), m_col(c) {}

    template <class V>
    void Fields(V& v) {
        v("m_row", m_row);
        v("m_col", m_col);
    }

    int m_row = 0;
    int m_col = 0;

    bool IsEqual(const GridData& other) const { return m_row == other.m_row && m_col == other.m_col; }
    int& operator[](int idx) { return idx == 0 ? m_row : m_col; }
    int operator[](int idx) const { return idx == 0 ? m_row : m_col; }
};

}  // namespace Quorvin
