// Small math helpers with exact rules: clamping, nearest values, angles in
// degrees, rounding to two decimals (halves to even), minute:second text and
// random values from a fresh generator per call.
#pragma once

#include <string>
#include <vector>

#include "platform/Random.h"

namespace Quorvin::MathExtensions {

// Below lower gives lower, above upper gives upper, else val.
template <class T>
T Clamp(T val, T lower, T upper) {
    if (val < lower) return lower;
    if (upper < val) return upper;
    return val;
}

inline bool IsWithin(int val, int lower, int upper) { return lower <= val && val <= upper; }
inline int Flip(int i) { return -i; }

// The element nearest to candidate (the earliest on ties). An empty list is
// logged and gives the candidate itself.
float GetNearestPointf(float candidate, const std::vector<float>& lists);
int GetNearestPointi(int candidate, const std::vector<int>& list);

// The direction of (x, y) in degrees plus angleOffset, in [0, 360).
float AngleBetween(float x, float y, float angleOffset);
// A negative angle gets +360, one above 360 gets -360, then clamped into [min, max].
float ClampAngle(float angle, float min, float max);
// Two decimals: f * 100 rounded to a whole number, halves to even, / 100.
float Round(float f);
// "m:ss" of the minutes and seconds within the hour (hours are dropped).
std::string SecToString(int sec);

// A new generator seeded from a new GUID; callers that need several numbers
// keep the one they got.
platform::Random GetRandom();
// count integers in [min, max) from one generator.
std::vector<int> GetRandomValue(int min, int max, int count);
// Distinct integers in [min, max), none in `exception`, until there are
// count (clamped into [0, max]) of them; in the order drawn. Asking for more
// than the range holds is logged and gives every value there is.
std::vector<int> GetUniqueRandomValue(int min, int max, int count, const std::vector<int>& exception);
// count entries filled in order from GetUniqueRandomValue; the rest stay 0.
std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, const std::vector<int>& exception);

}  // namespace Quorvin::MathExtensions
