/*
 * Provides nearest-value search, angle and rounding arithmetic, time text and random draws. Both
 * nearest-value functions share one template, and the random lists each take a single generator
 * from GetRandom and keep it for the whole call. The distinct draw first counts what the range can
 * supply, because its loop retries until it has enough. Nothing is stored between calls.
 */
#include "core/MathExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/NumberUtil.h"

namespace Quorvin::MathExtensions {

namespace {
template <class T>
T Nearest(T candidate, const std::vector<T>& list, const char* what) {
    if (list.empty()) {
        platform::Log::Error(std::string("nearest ") + what + " in an empty list: the candidate is kept");
        return candidate;
    }
    T best = list[0];
    auto bestDiff = std::abs(list[0] - candidate);
    for (std::size_t i = 1; i < list.size(); ++i) {
        auto d = std::abs(list[i] - candidate);
        // Strictly smaller, so a tie keeps the earlier element: candidate 5 in {3, 7} gives 3.
        if (d < bestDiff) {
            bestDiff = d;
            best = list[i];
        }
    }
    return best;
}
}  // namespace

float GetNearestPointf(float candidate, const std::vector<float>& lists) { return Nearest(candidate, lists, "value"); }
int GetNearestPointi(int candidate, const std::vector<int>& list) { return Nearest(candidate, list, "value"); }

float AngleBetween(float x, float y, float angleOffset) {
    float a = std::atan2(y, x) * 57.29578f + angleOffset;
    // atan2 gives -180 to 180 degrees, so straight down, (0, -1) with offset 0, turns from -90
    // into 270.
    if (a < 0) a += 360.0f;
    return std::fmod(a, 360.0f);
}

float ClampAngle(float angle, float min, float max) {
    // Only one turn is added or removed before clamping: -30 in [0, 90] becomes 330 and ends at
    // 90, not 0.
    if (angle < 0) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Clamp(angle, min, max);
}

float Round(float f) {
    // The product stays a float: 2.345f * 100 is exactly 234.5 there, and
    // rounds to the even 234 as it should.
    const float scaled = f * 100.0f;
    return platform::RoundHalfToEven(scaled) / 100.0f;
}

std::string SecToString(int sec) {
    const int minutes = (sec % 3600) / 60;
    const int seconds = sec % 60;
    // Padding uses the digits alone and the sign is put back afterwards: 3725 gives "2:05" and -5
    // gives "0:-05".
    std::string s = std::to_string(std::abs(seconds));
    if (s.size() < 2) s.insert(0, "0");
    return std::to_string(minutes) + ":" + (seconds < 0 ? "-" : "") + s;
}

platform::Random GetRandom() { return platform::Random::NewSeededFromGuid(); }

std::vector<int> GetRandomValue(int min, int max, int count) {
    platform::Random rnd = GetRandom();
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(rnd.Next(min, max));
    return out;
}

std::vector<int> GetUniqueRandomValue(int min, int max, int count, const std::vector<int>& exception) {
    const int target = Clamp(count, 0, std::max(max, 0));
    // How many values the range can give at all: drawing for more would never end.
    long long available = 0;
    // Tests each value of the range instead of subtracting the exception count, so repeated or
    // out-of-range exceptions do not distort it. For [0, 5) without {1, 1, 7} and count 8, target
    // is 5, available 4 and want 4.
    for (long long v = min; v < max && available < target; ++v)
        if (std::find(exception.begin(), exception.end(), static_cast<int>(v)) == exception.end()) ++available;
    int want = target;
    if (available < target) {
        platform::Log::Error("asked for " + std::to_string(target) + " distinct values in [" + std::to_string(min) + ", " +
                             std::to_string(max) + ") but only " + std::to_string(available) + " exist");
        want = static_cast<int>(available);
    }
    platform::Random rnd = GetRandom();
    std::vector<int> set;
    // Rejected draws are simply repeated, which ends because want never exceeds the allowed
    // distinct values. An empty range has want 0 and never reaches Next.
    while (static_cast<int>(set.size()) < want) {
        int v = rnd.Next(min, max);
        if (std::find(exception.begin(), exception.end(), v) != exception.end()) continue;
        if (std::find(set.begin(), set.end(), v) != set.end()) continue;
        set.push_back(v);
    }
    return set;
}

std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, const std::vector<int>& exception) {
    std::vector<int> set = GetUniqueRandomValue(min, max, count, exception);
    // A negative count gives an empty array. For [0, 3) and count 5, three drawn values are
    // followed by two zeros.
    std::vector<int> arr(static_cast<std::size_t>(std::max(count, 0)), 0);
    for (std::size_t i = 0; i < arr.size() && i < set.size(); ++i) arr[i] = set[i];
    return arr;
}

}  // namespace Quorvin::MathExtensions
