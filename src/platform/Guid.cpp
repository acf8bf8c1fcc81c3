/*
 * Makes random ids from one process-wide engine, and turns an id's bytes into text and a hash.
 * NewGuid seeds the engine when it finds it unseeded, while SetTestSeed can set its state
 * beforehand or mark it unseeded again.
 */
#include "platform/Guid.h"

#include "platform/ProcessScope.h"

#include <random>

namespace platform {

namespace {

struct GuidSource {
    std::mt19937_64 engine;
    bool seeded = false;  // false until first use, or after the test seed is cleared
};

GuidSource& Source() {
    static GuidSource source;
    return source;
}

}  // namespace

Guid Guid::NewGuid() {
    ProcessScope::Require("Guid::NewGuid (the random seed)");
    GuidSource& src = Source();
    if (!src.seeded) {
        std::random_device device;
        std::seed_seq seq{device(), device(), device(), device(), device(), device(), device(), device()};
        src.engine.seed(seq);
        src.seeded = true;
    }
    std::array<std::uint8_t, 16> bytes{};
    // Two 64-bit draws fill the sixteen bytes, low byte first, so a test seed gives the same id
    // whatever the machine's byte order.
    for (int half = 0; half < 2; ++half) {
        std::uint64_t word = src.engine();
        for (int i = 0; i < 8; ++i)
            bytes[static_cast<std::size_t>(half * 8 + i)] = static_cast<std::uint8_t>(word >> (8 * i));
    }
    // Only the high four bits change: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits: 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

void Guid::SetTestSeed(std::optional<std::uint64_t> seed) {
    GuidSource& src = Source();
    if (seed) {
        src.engine.seed(*seed);
        src.seeded = true;
    } else {
        // The engine keeps its old state; the next NewGuid reseeds it.
        src.seeded = false;
    }
}

std::string Guid::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[m_bytes[i] >> 4];
        out += kHex[m_bytes[i] & 0x0F];
    }
    return out;
}

std::int32_t Guid::GetHashCode() const {
    std::uint32_t h = 0;
    for (std::size_t word = 0; word < 4; ++word) {
        std::uint32_t w = 0;
        // Assembles each word low byte first; the four words are then folded together by XOR.
        for (std::size_t i = 0; i < 4; ++i) w |= static_cast<std::uint32_t>(m_bytes[word * 4 + i]) << (8 * i);
        h ^= w;
    }
    return static_cast<std::int32_t>(h);
}

}  // namespace platform
