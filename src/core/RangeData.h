// A range of seconds (or any amount) to draw from. The first draw clamps the
// range once into [0, 1000] and keeps the clamped values in the record.
#pragma once

namespace Quorvin {

class RangeData {
public:
    RangeData() = default;
    explicit RangeData(float def) : m_min(def), m_max(def) {}
    RangeData(float min, float max) : m_min(min), m_max(max) {}

    template <class V>
    void Fields(V& v) {
        v("m_min", m_min);
        v("m_max", m_max);
    }

    float m_min = 0;
    float m_max = 0;

    // Max when the ends are (approximately) equal, else uniform in [min, max)
    // from a fresh generator. Clamps the range on the first call.
    float GetRand();
    bool HasClamped() const { return m_hasClamped; }

private:
    bool m_hasClamped = false;  // run-time only: false after loading
};

}  // namespace Quorvin
