// The span walk's map of the picture: one bit per pixel, set while the pixel
// is fillable and not yet reached, in rows framed by zero bits so that every
// run of set bits ends inside its row. Rows are classified on first use.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Texture2D.h"

namespace Puddlefern::Coloring::FillParts {

// Bit column c holds pixel x = c - 1 and bit row r holds pixel row y = r - 1:
// a frame of zero bits all round (column 0, the spare bits past the last
// pixel, rows 0 and h + 1) ends every run inside its row without a bounds
// check. A small region costs only the rows it touches.
class CandidateBits {
public:
    // `portable`: classify rows with plain C++ only, as on targets without SSE2.
    CandidateBits(const platform::Texture2D& tex, bool portable);

    std::size_t Bytes() const {
        return static_cast<std::size_t>(m_words) * static_cast<std::size_t>(m_h + 2) * sizeof(std::uint64_t) +
               m_ready.size();
    }

    // Bit row r (pixel row r - 1), classified on first use.
    std::uint64_t* Row(int r) {
        if (!m_ready[static_cast<std::size_t>(r)]) Classify(r);
        return RowUnchecked(r);
    }

    // The first set bit in [from, to], or -1.
    static int NextSet(const std::uint64_t* row, int from, int to) {
        int wi = from >> 6;
        const int last = to >> 6;
        std::uint64_t m = row[wi] & (~std::uint64_t{0} << (from & 63));
        for (;;) {
            if (m) {
                int b = (wi << 6) + std::countr_zero(m);
                return b <= to ? b : -1;
            }
            if (++wi > last) return -1;
            m = row[wi];
        }
    }
    // The last bit of the run of set bits through c (bit c is set).
    static int RunEnd(const std::uint64_t* row, int c) {
        int wi = c >> 6;
        std::uint64_t m = ~row[wi] & (~std::uint64_t{0} << (c & 63));
        while (!m) m = ~row[++wi];  // the spare bits stop this inside the row
        return (wi << 6) + std::countr_zero(m) - 1;
    }
    // The first bit of the run of set bits through c (bit c is set).
    static int RunStart(const std::uint64_t* row, int c) {
        int wi = c >> 6;
        std::uint64_t m = ~row[wi] & ((std::uint64_t{1} << (c & 63)) - 1);
        while (!m) m = ~row[--wi];  // column 0 stops this inside the row
        return (wi << 6) + 64 - std::countl_zero(m);
    }
    static void ClearRange(std::uint64_t* row, int a, int b) {
        const int wa = a >> 6, wb = b >> 6;
        const std::uint64_t lo = ~std::uint64_t{0} << (a & 63);
        const std::uint64_t hi = ~std::uint64_t{0} >> (63 - (b & 63));
        if (wa == wb) {
            row[wa] &= ~(lo & hi);
            return;
        }
        row[wa] &= ~lo;
        for (int i = wa + 1; i < wb; ++i) row[i] = 0;
        row[wb] &= ~hi;
    }

private:
    std::uint64_t* RowUnchecked(int r) {
        return m_bits.get() + static_cast<std::size_t>(r) * static_cast<std::size_t>(m_words);
    }
    void Classify(int r);

    const platform::Texture2D& m_tex;
    bool m_portable;
    int m_w, m_h, m_words;
    std::unique_ptr<std::uint64_t[]> m_bits;
    std::vector<std::uint8_t> m_ready;
};

}  // namespace Puddlefern::Coloring::FillParts
