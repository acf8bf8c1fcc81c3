// JSON text limits and hostile input, and records through the one field
// registration: compact output in declaration order, defaults for missing
// fields, whole-record rejection on a wrong type, floats that read back.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

#include "platform/JsonRecord.h"
#include "platform/Json.h"

using namespace platform;

namespace {

// Stored as its number in JSON: the default B is written as 1, and the text "B" is refused.
enum class Mode { A = 0, B = 1 };

struct Sub {
    int a = 1;
    std::string b = "s";
    // The one list of fields serves both directions: the visitor takes a name and a reference, so
    // a writer can read the member and a reader can assign it. The order of the calls is the order
    // of the output.
    template <class V>
    void Fields(V& v) {
        v("a", a);
        v("b", b);
    }
    bool operator==(const Sub&) const = default;
};

// One field of each kind the record code has to handle. The initial values matter: the compact
// output test spells them out and the missing field test relies on them surviving. Changing a
// default, a name or the order of the fields changes the expected text there.
struct Settings {
    int m_level = 3;
    float m_volume = 0.5f;
    std::string m_name = "x";
    bool m_on = true;
    std::vector<int> m_list;
    Sub m_sub;
    std::vector<Sub> m_subs;
    Mode m_mode = Mode::B;
    double m_precise = 0.25;
    // Holds 0 to 255, which is what lets 256 and -1 fail as out of range although both fit an int.
    std::uint8_t m_byte = 7;
    // vector<bool> packs its elements and hands out proxies instead of bool&, so it can't share
    // the code path that reads into an element by reference.
    std::vector<bool> m_flags;
    template <class V>
    void Fields(V& v) {
        v("m_level", m_level);
        v("m_volume", m_volume);
        v("m_name", m_name);
        v("m_on", m_on);
        v("m_list", m_list);
        v("m_sub", m_sub);
        v("m_subs", m_subs);
        v("m_mode", m_mode);
        v("m_precise", m_precise);
        v("m_byte", m_byte);
        v("m_flags", m_flags);
    }
    bool operator==(const Settings&) const = default;
};

// Float as a plain member, as list elements and inside a Vector2, so each route is checked for
// precision.
struct Floats {
    float f = 0;
    std::vector<float> list;
    Vector2 v;
    template <class V>
    void Fields(V& vis) {
        vis("f", f);
        vis("list", list);
        vis("v", v);
    }
};

}  // namespace

TEST(JsonText, SizeAndDepthLimits) {
    std::string error;
    JsonLimits small{100, 3};
    // 99 spaces and one digit are exactly 100 bytes, which still passes; the next line has 101.
    // The limit is inclusive.
    EXPECT_TRUE(JsonText::Parse(std::string(99, ' ') + "1", &error, false, small));
    EXPECT_FALSE(JsonText::Parse(std::string(100, ' ') + "1", &error, false, small));
    EXPECT_NE(error.find("over the limit"), std::string::npos) << error;
    // Two arrays and an object make depth 3, the most allowed. The next text puts an empty array
    // inside the object, and even an empty one counts as level 4.
    EXPECT_TRUE(JsonText::Parse("[[{\"a\": 1}]]", &error, false, small));
    EXPECT_FALSE(JsonText::Parse("[[{\"a\": []}]]", &error, false, small));
    EXPECT_NE(error.find("nesting deeper than 3"), std::string::npos) << error;
    // Brackets inside strings and comments do not count.
    EXPECT_TRUE(JsonText::Parse(R"(["[[[[", "\"[[[[[", {"{{{{": 1}])", &error, false, small)) << error;
    // With the comments removed this is just [1], depth 1.
    EXPECT_TRUE(JsonText::Parse("// [[[[[[\n[/* {{{{{{ */ 1]", &error, true, small)) << error;

    // The defaults: 64 levels and 16 MiB.
    EXPECT_TRUE(JsonText::Parse(std::string(64, '[') + std::string(64, ']')));
    EXPECT_FALSE(JsonText::Parse(std::string(65, '[') + std::string(65, ']')));
    EXPECT_FALSE(JsonText::Parse(std::string(1'000'000, '[')));
    // An object's keys are searched as it is built: too many members are
    // refused up front instead of taking minutes; a few thousand are fine.
    auto object = [](int members, int objects) {
        // Builds a list of equal objects: object(2, 2) gives [{"k0":0,"k1":0},{"k0":0,"k1":0}].
        // Keys differ within an object and repeat between objects.
        std::string t = "[";
        for (int o = 0; o < objects; ++o) {
            t += o ? ",{" : "{";
            for (int i = 0; i < members; ++i) t += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
            t += "}";
        }
        return t + "]";
    };
    EXPECT_TRUE(JsonText::Parse(object(2000, 1), &error)) << error;
    // 20,000 members in total pass here, yet 20,000 in a single object fail below. Comparing a key
    // with those before it costs about n*n/2 per object: some 40,000 comparisons for this text, 2
    // million for 2000 members, 200 million for 20,000, and 62 million for twenty objects of 2500.
    EXPECT_TRUE(JsonText::Parse(object(5, 4000), &error)) << error;
    EXPECT_FALSE(JsonText::Parse(object(20000, 1), &error));
    EXPECT_NE(error.find("too many members"), std::string::npos) << error;
    EXPECT_FALSE(JsonText::Parse(object(2500, 20), &error));
    // The cut leaves roughly 14,600 members and no closing bracket, so the text must fail
    // whichever problem is noticed first.
    EXPECT_FALSE(JsonText::Parse(object(20000, 1).substr(0, 150000), &error));  // cut short too

    // 16,777,216 letters plus two quotes: two bytes over 16 MiB, with no nesting or members that
    // could cause the refusal instead.
    std::string big = "\"" + std::string(16u << 20, 'a') + "\"";
    EXPECT_FALSE(JsonText::Parse(big, &error));
    EXPECT_NE(error.find("over the limit"), std::string::npos);
}

TEST(JsonText, NestingIsCountedAsTheParserReadsIt) {
    // The parser ends a line comment at a carriage return too: whatever
    // follows it is read as data and must count towards the depth.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    std::string members = "{";
    for (int i = 0; i < 20'000; ++i) members += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    members += "}";
    struct Case {
        const char* name;
        // A std::string and not a char pointer, because some texts carry a NUL in the middle.
        std::string text;
        const char* want;
    };
    // The explicit lengths 7, 22 and 7 keep the embedded NUL, where the plain constructor would
    // stop. Offsets count from zero: in "[ // x" the x is byte 5, so the NUL after it is byte 6.
    const Case cases[] = {
        {"comment ended by CR", "[ // x\r" + deep + "]", "nesting deeper than 64"},
        {"comment ended by CR LF", "[ // x\r\n" + deep + "]", "nesting deeper than 64"},
        {"members behind a comment ended by CR", "[ // x\r" + members + "]", "too many members"},
        {"comment ended by NUL", std::string("[ // x\0", 7) + deep + "]", "NUL byte at offset 6"},
        {"NUL before junk", std::string("{\"m_level\": 3}\0garbage", 22), "NUL byte at offset 14"},
        {"NUL inside a string", std::string("[\"a\0b\"]", 7), "NUL byte at offset 3"},
    };
    for (const auto& k : cases) {
        std::string error;
        EXPECT_FALSE(JsonText::Parse(k.text, &error, true)) << k.name;
        EXPECT_NE(error.find(k.want), std::string::npos) << k.name << ": " << error;
        // The record reader has to refuse the same texts, so the limits can't be bypassed by
        // loading a record.
        Settings s;
        EXPECT_FALSE(JsonRecord::FromJson(k.text, s, &error)) << k.name;
    }
    // Comments ended by CR still parse when the data is sound.
    std::string error;
    // If the CR did not end the comment, the 2 and the closing bracket would be swallowed and the
    // parse would fail.
    EXPECT_TRUE(JsonText::Parse("[1, // x\r 2]", &error, true)) << error;
}

TEST(JsonText, HostileOrTruncatedTextNeverThrows) {
    // Not every text here is bad: the thirty digit integer is valid JSON, merely too big for 64
    // bits. The loop therefore doesn't demand failure, just no exception and a message whenever
    // there is no value. The later entries aim at a depth count: closing brackets before opening
    // ones, brackets inside a string that never ends, and a long run of backslashes.
    const std::string cases[] = {
        "",
        " ",
        "{",
        "[1, 2",
        "\"abc",
        "{\"a\":}",
        "{\"a\" 1}",
        "[1,]",
        "nul",
        "tru",
        "-",
        "01",
        "1.",
        ".5",
        "1e99999",
        "-1e99999",
        "123456789012345678901234567890",
        "\"\\x\"",
        "\"\\ud800\"",
        "\"\\u12\"",
        std::string("\"a\0b\"", 5),
        "\xff\xfe{}",
        "\xef\xbb\xbf{}",
        "{\"a\": 1} trailing",
        "/* open",
        "// only",
        std::string(5000, ']') + std::string(5000, '['),
        std::string(63, '[') + "\"" + std::string(10, ']'),
        "{\"k\": [1, {\"j\": [true, false, null, \"" + std::string(1000, '\\'),
    };
    for (const auto& text : cases) {
        for (bool comments : {false, true}) {
            std::string error;
            // Declared outside the macro, since EXPECT_NO_THROW runs its statement in a scope of
            // its own and j is needed afterwards.
            std::optional<Json> j;
            EXPECT_NO_THROW(j = JsonText::Parse(text, &error, comments)) << text.substr(0, 40);
            if (!j) {
                EXPECT_FALSE(error.empty()) << text.substr(0, 40);
            }
            Settings s;
            std::string recordError;
            EXPECT_NO_THROW(JsonRecord::FromJson(text, s, &recordError));
        }
    }
    // Comments only when asked for.
    EXPECT_FALSE(JsonText::Parse("// c\n1"));
    EXPECT_TRUE(JsonText::Parse("// c\n1", nullptr, true));
}

TEST(JsonText, DumpIsCompactAndReplacesBadText) {
    Json j = Json::object();
    // z goes in before a and must come out first: the object keeps insertion order and does not
    // sort its keys.
    j["z"] = 1;
    j["a"] = Json::array({1, "two", nullptr});
    // The byte ff can't occur in UTF-8. Dump writes the replacement character U+FFFD, bytes ef bf
    // bd, in its place and doesn't throw.
    j["bad"] = std::string("ok\xff");
    std::string out;
    EXPECT_NO_THROW(out = JsonText::Dump(j));
    EXPECT_EQ(out, "{\"z\":1,\"a\":[1,\"two\",null],\"bad\":\"ok\xef\xbf\xbd\"}");
}

TEST(JsonRecordTest, CompactOutputInDeclarationOrder) {
    Settings s;
    EXPECT_EQ(JsonRecord::ToJson(s),
              R"({"m_level":3,"m_volume":0.5,"m_name":"x","m_on":true,"m_list":[],"m_sub":{"a":1,"b":"s"},)"
              R"("m_subs":[],"m_mode":1,"m_precise":0.25,"m_byte":7,"m_flags":[]})");
    // Values that differ from the defaults, because back starts from the defaults and would match
    // an unchanged field even if it were never read. The name needs escapes for the quote, the
    // backslash and the newline.
    s.m_list = {4, 5};
    s.m_subs = {{2, "t"}};
    s.m_flags = {true, false};
    s.m_name = "quote\" and \\ and \n";
    Settings back;
    ASSERT_TRUE(JsonRecord::FromJson(JsonRecord::ToJson(s), back));
    EXPECT_EQ(back, s);
}

TEST(JsonRecordTest, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    Settings s;
    std::string error;
    // m_sub arrives with b alone, and its a must stay 1: a nested record is merged field by field,
    // not replaced.
    ASSERT_TRUE(JsonRecord::FromJson(R"({"m_name": "y", "m_sub": {"b": "u"}, "m_future": [1]})", s, &error)) << error;
    Settings want;
    want.m_name = "y";
    want.m_sub.b = "u";
    EXPECT_EQ(s, want);
    // s already holds "y" and "u" here. An empty object leaves them, so a missing field keeps the
    // current value of the target and isn't reset to the default of its type.
    ASSERT_TRUE(JsonRecord::FromJson("{}", s, &error));
    EXPECT_EQ(s, want);
}

TEST(JsonRecordTest, AWrongTypeRejectsTheWholeRecordUntouched) {
    struct Case {
        std::string text;
        std::string want;  // after "settings.json: "
    };
    // In the first text m_level is valid and precedes the bad m_name, so writing fields as they
    // are read would leave a 9 behind. 1e10 is a whole number and fails on range, while 2.5 fails
    // on type. 1e300 fits a double but not a float, whose largest value is about 3.4e38. The
    // messages give the path to the value, such as m_subs[1].b.
    const Case cases[] = {
        {R"({"m_level": 9, "m_name": 3})", "m_name: expected a string, found number"},
        {R"({"m_level": "3"})", "m_level: expected an integer, found string"},
        {R"({"m_level": 2.5})", "m_level: expected an integer, found number"},
        {R"({"m_level": 1e10})", "m_level: integer out of range"},
        {R"({"m_byte": 256})", "m_byte: integer out of range"},
        {R"({"m_byte": -1})", "m_byte: integer out of range"},
        {R"({"m_volume": "x"})", "m_volume: expected a number, found string"},
        {R"({"m_volume": 1e300})", "m_volume: number out of range"},
        {R"({"m_on": 0})", "m_on: expected a bool, found number"},
        {R"({"m_list": {}})", "m_list: expected a list, found object"},
        {R"({"m_list": [1, null]})", "m_list[1]: expected an integer, found null"},
        {R"({"m_flags": [true, 1]})", "m_flags[1]: expected a bool"},
        {R"({"m_sub": []})", "m_sub: expected an object, found array"},
        {R"({"m_subs": [{"a": 1}, {"b": 2}]})", "m_subs[1].b: expected a string, found number"},
        {R"({"m_mode": "B"})", "m_mode: expected an integer"},
        {R"([1, 2])", "(top): expected an object, found array"},
        {R"(null)", "(top): expected an object, found null"},
        {R"({"m_level": 4)", "parse error"},
    };
    for (const auto& k : cases) {
        // Starting from values other than the defaults also catches a reader that resets the
        // record before it fails.
        Settings s;
        s.m_level = 42;
        s.m_list = {8};
        s.m_subs = {{5, "q"}};
        const Settings before = s;
        std::string error;
        EXPECT_FALSE(JsonRecord::FromJson(k.text, s, &error, "settings.json")) << k.text;
        EXPECT_EQ(s, before) << k.text;
        // rfind with position 0 can match at the very start alone, so this asks whether the
        // message begins with the given source name.
        EXPECT_EQ(error.rfind("settings.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(k.want), std::string::npos) << k.text << " -> " << error;
    }
}

TEST(JsonRecordTest, FloatsReadBackBitForBit) {
    // The edges of float: 1e-45f becomes the smallest subnormal, 1.17549435e-38f is the smallest
    // normal value and 3.40282347e38f the largest. 16777217 is 2^24 + 1, which a float can't hold,
    // so it is already rounded before it is written.
    const float values[] = {0.1f,           1.0f / 3,    -2.5e-7f,    1e-45f, 1.17549435e-38f,
                            3.40282347e38f, 16777217.0f, 123456.789f, -0.0f,  0.3f + 0.6f};
    for (float f : values) {
        Floats r;
        r.f = f;
        r.list = {f, -f};
        r.v = {f, f / 7};
        std::string text = JsonRecord::ToJson(r);
        Floats back;
        ASSERT_TRUE(JsonRecord::FromJson(text, back)) << text;
        // Compared as bits because -0.0f == 0.0f is true: a lost sign would go unnoticed in a
        // float comparison.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.f), std::bit_cast<std::uint32_t>(f)) << text;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.list[1]), std::bit_cast<std::uint32_t>(-f)) << text;
        EXPECT_EQ(back.v.y, f / 7) << text;
    }
    // Short text for short numbers; nothing that is not a number.
    Floats r;
    r.f = 0.1f;
    // JSON has no form for NaN or infinity. Both are written as 0.0, so unlike the values above
    // they don't survive a round trip. 0.1f widened to double would print as 0.10000000149..., yet
    // the text must be 0.1.
    r.v = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    EXPECT_EQ(JsonRecord::ToJson(r), R"({"f":0.1,"list":[],"v":{"x":0.0,"y":0.0}})");
}
