// 128-bit random identifiers (version 4) and their text form. A test hook
// makes the stream of new ids reproducible.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Guid {
public:
    Guid() = default;  // all zero
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : m_bytes(bytes) {}

    // Random version-4 id. Unseeded ids come from a generator seeded once per
    // run from the operating system's entropy.
    static Guid NewGuid();
    // With a seed, NewGuid yields the same sequence every time the seed is set;
    // nullopt returns to unpredictable ids. The app's --seed and the tests set
    // it; every random generator of the game is seeded from these ids.
    static void SetTestSeed(std::optional<std::uint64_t> seed);

    // 8-4-4-4-12 lower-case hex digits, bytes in order.
    std::string ToString() const;
    // A 32-bit hash of all 16 bytes.
    std::int32_t GetHashCode() const;

    const std::array<std::uint8_t, 16>& Bytes() const { return m_bytes; }
    bool IsEmpty() const { return *this == Guid(); }
    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> m_bytes{};
};

}  // namespace platform
