/*
 * Checks the small helpers for GUIDs, random numbers, rounding, float comparison, time and Base64,
 * mostly with tables of inputs and exact results. The GUID test seed is state shared by the whole
 * process, and one of the random generator tests depends on it too. Tests that set it therefore
 * hold a GuidSeedGuard, which switches back to unseeded GUIDs when the test ends.
 */
#include "platform/Base64.h"
#include "platform/Guid.h"
#include "platform/NumberUtil.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <regex>
#include <set>

using namespace platform;

namespace {
// Clears the GUID test seed however the test ends.
struct GuidSeedGuard {
    // A destructor also runs when a failed ASSERT returns early. Otherwise later tests would draw
    // from the seeded stream.
    ~GuidSeedGuard() { Guid::SetTestSeed(std::nullopt); }
};
}  // namespace

TEST(Guid, TextIsVersion4InLowerCaseGroups) {
    // The third group starts with the version digit 4. The fourth starts with 8, 9, a or b because
    // the top two bits of that byte are fixed to binary 10.
    const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string s = Guid::NewGuid().ToString();
        EXPECT_TRUE(std::regex_match(s, shape)) << s;
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 50u);
}

// Bytes appear in the text in storage order, with no group swapped, and a GUID built from given
// bytes keeps them without stamping a version.
TEST(Guid, KnownBytesGiveKnownTextAndHash) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < 16; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    Guid g(bytes);
    EXPECT_EQ(g.ToString(), "00010203-0405-0607-0809-0a0b0c0d0e0f");
    // XOR of the four little-endian words 0x03020100 ^ 0x07060504 ^ 0x0B0A0908 ^ 0x0F0E0D0C.
    EXPECT_EQ(g.GetHashCode(), 0x00000000);
    bytes[15] = 0xFF;
    // Byte 15 is the top byte of the last little-endian word. Changing it from 0x0F to 0xFF flips
    // 0xF0 there, and as the other words cancelled out, the hash is 0xF0000000. The cast is needed
    // because the hash is signed.
    EXPECT_EQ(Guid(bytes).GetHashCode(), static_cast<std::int32_t>(0xF0000000u));
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, TestSeedMakesTheStreamReproducible) {
    GuidSeedGuard guard;
    Guid::SetTestSeed(42);
    Guid a1 = Guid::NewGuid(), a2 = Guid::NewGuid();
    // Setting the same seed again restarts the stream from its first GUID, whatever was drawn in
    // between.
    Guid::SetTestSeed(42);
    EXPECT_EQ(Guid::NewGuid(), a1);
    EXPECT_EQ(Guid::NewGuid(), a2);
    EXPECT_NE(a1, a2);
    Guid::SetTestSeed(43);
    EXPECT_NE(Guid::NewGuid(), a1);
    // Without a seed the stream must not continue or repeat the seeded one.
    Guid::SetTestSeed(std::nullopt);
    EXPECT_NE(Guid::NewGuid(), a1);
}

TEST(Random, SameSeedSameSequenceDifferentSeedDifferent) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        int x = a.Next(0, 1000000);
        EXPECT_EQ(x, b.Next(0, 1000000));
        // c is drawn in each round, even after a difference was found, so the three generators
        // stay in step.
        if (x != c.Next(0, 1000000)) differs = true;
    }
    EXPECT_TRUE(differs);
}

// The upper bound is exclusive, so Next(1, 5) yields 1 to 4. With 2000 draws over four values, a
// missing one means a faulty range and not bad luck.
TEST(Random, IntegersStayInRangeAndReachBothEnds) {
    Random r(123);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Next(1, 5);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
    for (int i = 0; i < 1000; ++i) {
        int v = r.Next(-3, 0);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 0);
        // The width of this range is 4294967295, which fits an unsigned 32-bit number but not an
        // int.
        int w = r.Next(INT_MIN, INT_MAX);  // the widest range must not overflow
        ASSERT_LT(w, INT_MAX);
    }
}

// An empty or reversed range is not an error: the lower bound comes back, which is 0 for the form
// with one argument. Next(1) is a proper range that holds only 0.
TEST(Random, EmptyRangesGiveTheLowerBound) {
    Random r(1);
    EXPECT_EQ(r.Next(5, 5), 5);
    EXPECT_EQ(r.Next(5, 3), 5);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(-4), 0);
    EXPECT_EQ(r.Next(1), 0);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, FloatsStayInTheirIntervals) {
    Random r(99);
    for (int i = 0; i < 2000; ++i) {
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        float f = r.Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        // Unlike NextDouble, Range may return its upper bound.
        ASSERT_LE(f, 3.0f);
    }
}

// Each generator takes one GUID when it is created, so creation order decides the seed: a and a2
// get the first GUID after seeding, b the second. Drawing numbers takes no further GUIDs, which is
// why the interleaved draws below still match.
TEST(Random, GuidSeededGeneratorIsReproducibleUnderTheTestSeed) {
    GuidSeedGuard guard;
    Guid::SetTestSeed(5);
    Random a = Random::NewSeededFromGuid();
    Random b = Random::NewSeededFromGuid();  // the next GUID: another generator
    Guid::SetTestSeed(5);
    Random a2 = Random::NewSeededFromGuid();
    std::vector<int> sa, sb, sa2;
    for (int i = 0; i < 10; ++i) {
        sa.push_back(a.Next(0, 1 << 30));
        sb.push_back(b.Next(0, 1 << 30));
        sa2.push_back(a2.Next(0, 1 << 30));
    }
    EXPECT_EQ(sa, sa2);
    EXPECT_NE(sa, sb);
}

TEST(NumberUtil, RoundHalfToEven) {
    struct Case {
        double in, out;
    };
    // Ties go to the even neighbour: 234.5 falls to 234 while 235.5 rises to 236. For -0.5 the
    // sign of the zero is not checked, since -0.0 equals 0.
    const Case cases[] = {
        {0.5, 0},   {1.5, 2},     {2.5, 2},
        {3.5, 4},   {-0.5, 0},    {-1.5, -2},
        {-2.5, -2}, {2.4, 2},     {2.6, 3},
        {-2.6, -3}, {234.5, 234}, {235.5, 236},
        {7, 7},     {0, 0},       {4503599627370497.0, 4503599627370497.0},  // above 2^52 every double is whole
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfToEven(c.in), c.out) << c.in;
    // NaN is unequal even to itself, so it needs isnan here.
    EXPECT_TRUE(std::isnan(RoundHalfToEven(NAN)));
    EXPECT_EQ(RoundHalfToEven(INFINITY), INFINITY);

    // Two decimals the way the layout helpers round: 2.345 -> 2.34, 2.355 -> 2.36.
    EXPECT_FLOAT_EQ(RoundHalfToEven(2.345f * 100.0f) / 100.0f, 2.34f);
    EXPECT_FLOAT_EQ(RoundHalfToEven(2.355f * 100.0f) / 100.0f, 2.36f);
}

TEST(NumberUtil, Approximately) {
    struct Case {
        float a, b;
        bool same;
    };
    // The tolerance is a millionth of the larger magnitude, but at least 8 denormals. As a float
    // 1e-44 is 7 denormals and counts as equal to zero, while 2e-44 is 14 and does not.
    const Case cases[] = {
        {1.0f, 1.0f, true},         {0.0f, 0.0f, true},         {1.0f, 1.0000001f, true},
        {1.0f, 1.00001f, false},    {1e6f, 1e6f + 0.5f, true},  // tolerance scales with magnitude: 1.0 here
        {1e6f, 1e6f + 2.0f, false}, {0.0f, 1e-45f, true},       // near zero the floor is 8 denormals
        {0.0f, 1e-44f, true},       {0.0f, 2e-44f, false},      {0.0f, 1e-7f, false},
        {-1.0f, 1.0f, false},       {-3.0f, -3.0000001f, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Approximately(c.a, c.b), c.same) << c.a << " vs " << c.b;
        EXPECT_EQ(Approximately(c.b, c.a), c.same) << "symmetric: " << c.b << " vs " << c.a;
    }
}

TEST(NumberUtil, UtcNowSecondsIsTheUnixTime) {
    std::int64_t now = UtcNowSeconds();
    std::int64_t ref = static_cast<std::int64_t>(std::time(nullptr));
    // Allows for a second ticking over between the two readings.
    EXPECT_LE(std::llabs(now - ref), 2);
}

// The vectors cover each possible tail: no padding, one sign and two. Empty text is valid and
// decodes to no bytes, which is different from being rejected.
TEST(Base64, Rfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        std::string p(plain);
        std::vector<std::uint8_t> bytes(p.begin(), p.end());
        EXPECT_EQ(Base64Encode(bytes), encoded) << plain;
        EXPECT_EQ(Base64Decode(encoded), bytes) << encoded;
    }
}

TEST(Base64, AllByteValuesRoundTripAndWhitespaceIsSkipped) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    std::string text = Base64Encode(all);
    EXPECT_EQ(Base64Decode(text), all);
    // These two characters belong to the standard alphabet. The URL variant would have '-' and '_'
    // in their place.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    std::string foobar = "foobar";
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy "), std::vector<std::uint8_t>(foobar.begin(), foobar.end()));
}

TEST(Base64, MalformedTextIsRejected) {
    // The list covers missing, excess and misplaced padding, text after the padding, and
    // characters outside the alphabet. The byte 0x80 is negative where char is signed, so it must
    // not be used as a table index unconverted.
    for (const char* bad : {"Zg=", "Zg", "Zg=a", "Z===", "====", "=Zg=", "Zg==Zg==", "Zm9v!A==", "Zm-v", "Zm9\x80"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}
