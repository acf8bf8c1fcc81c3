// The colour pages of the picker: bright, distinct colours in hue order, and
// none dark enough to count as line for the fill (such a region could never
// be refilled or undone).
#include "ContentFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Same value as kBorderLevel in LineArtTest.cpp; change both together, or the palette and the
// pictures are checked against different ideas of a line.
constexpr int kBorderLevel = 102;
constexpr int kColorsPerPage = 12;  // the swatches of one picker page
constexpr int kMinPages = 3;
// For scale, two greys 24 steps apart in every channel are about 41.6 apart and pass; 23 steps
// give about 39.8 and fail.
constexpr double kMinDistance = 40.0;  // RGB distance between two colours of a page

struct Rgb {
    int r, g, b;
};

// Accepts exactly '#' and six hex digits in either case; anything else gives nullopt.
std::optional<Rgb> ParseHex(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    // Checked before strtol, which would stop quietly at a bad digit: "#12G456" would otherwise
    // read as 0x12.
    if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return std::nullopt;
    const long v = std::strtol(text.c_str() + 1, nullptr, 16);
    return Rgb{static_cast<int>(v >> 16) & 255, static_cast<int>(v >> 8) & 255, static_cast<int>(v) & 255};
}

// HSV hue in degrees, 0 for greys.
double Hue(Rgb c) {
    // The largest channel picks a third of the colour wheel, and the difference of the other two,
    // divided by the spread, places the colour within it. Equal channels return early, which also
    // avoids dividing by zero.
    const int mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    if (mx == mn) return 0;
    const double d = mx - mn;
    double h;
    // A tie for the largest channel gives the same hue in either branch: yellow (255, 255, 0)
    // yields 1 from the red one and -1 + 2 = 1 from the green one.
    if (mx == c.r)
        h = std::fmod((c.g - c.b) / d, 6.0);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    h *= 60;
    // Reds leaning to blue come out negative: (255, 0, 128) gives about -30.1, which becomes
    // 329.9.
    return h < 0 ? h + 360 : h;
}

TEST(PaletteColours, HexParsingAndHue) {
    EXPECT_FALSE(ParseHex("#12345").has_value());
    EXPECT_FALSE(ParseHex("123456").has_value());
    EXPECT_FALSE(ParseHex("#12G456").has_value());
    const auto c = ParseHex("#FF8000");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->r, 255);
    EXPECT_EQ(c->g, 128);
    EXPECT_EQ(c->b, 0);
    EXPECT_NEAR(Hue(*c), 30.1, 0.1);
    EXPECT_NEAR(Hue({0, 0, 255}), 240.0, 1e-9);
    EXPECT_NEAR(Hue({255, 0, 128}), 330.0, 0.2);
    EXPECT_EQ(Hue({90, 90, 90}), 0.0);
}

TEST(Palette, PagesOfTwelveBrightDistinctColoursInHueOrder) {
    const auto text = platform::Files::ReadAllText(content_test::ResourcePath("Coloring/palette.json"));
    ASSERT_TRUE(text.has_value());
    // With exceptions turned off, bad JSON comes back as a discarded value that the next line can
    // test.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << "palette.json is not valid JSON";
    ASSERT_TRUE(json.contains("m_colorSelectionData") && json["m_colorSelectionData"].is_array());
    const auto& pages = json["m_colorSelectionData"];
    EXPECT_GE(pages.size(), static_cast<size_t>(kMinPages));

    // Declared outside the page loop so that a colour may appear just once in the whole palette.
    std::set<std::string> seen;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        ASSERT_TRUE(pages[p].contains("m_colors") && pages[p]["m_colors"].is_array());
        const auto& entries = pages[p]["m_colors"];
        EXPECT_EQ(entries.size(), static_cast<size_t>(kColorsPerPage));
        std::vector<Rgb> colors;
        for (const auto& e : entries) {
            ASSERT_TRUE(e.is_string());
            const std::string hex = e.get<std::string>();
            const auto c = ParseHex(hex);
            ASSERT_TRUE(c.has_value()) << hex;
            // One channel above the level is enough: #666666 is 102 in all three and fails,
            // #676666 passes.
            EXPECT_TRUE(c->r > kBorderLevel || c->g > kBorderLevel || c->b > kBorderLevel)
                << hex << " would turn a region into line";
            // Upper-cased so that #ff8000 and #FF8000 count as the same colour.
            std::string upper = hex;
            std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
            EXPECT_TRUE(seen.insert(upper).second) << hex << " is on two pages";
            colors.push_back(*c);
        }
        for (size_t i = 0; i + 1 < colors.size(); ++i) {
            // Equal hues may follow each other. The order starts at 0 and does not wrap, so greys,
            // whose hue is 0, belong at the front and a pink at 330 near the end.
            EXPECT_LE(Hue(colors[i]), Hue(colors[i + 1])) << "colours " << i << " and " << i + 1 << " out of hue order";
        }
        for (size_t i = 0; i < colors.size(); ++i) {
            for (size_t j = i + 1; j < colors.size(); ++j) {
                // Compared within one page only; colours on different pages may be close, though
                // not identical.
                const double d = std::hypot(colors[i].r - colors[j].r, colors[i].g - colors[j].g, colors[i].b - colors[j].b);
                EXPECT_GE(d, kMinDistance) << "colours " << i << " and " << j << " look alike";
            }
        }
    }
}

// The colour screen carries its own copy of the pages (scenes are read as
// they are, nothing is generated into them); it must be the checked one.
const nlohmann::json* FindComponent(const nlohmann::json& node, const std::string& type) {
    // Depth-first: a node is tested before its children, and the first match wins. The result
    // points into the caller's document, which must outlive it.
    if (node.is_object()) {
        if (node.contains("type") && node["type"] == type) return &node;
        for (const auto& item : node.items()) {
            if (const nlohmann::json* found = FindComponent(item.value(), type)) return found;
        }
    } else if (node.is_array()) {
        for (const auto& item : node) {
            if (const nlohmann::json* found = FindComponent(item, type)) return found;
        }
    }
    return nullptr;
}

// Reduces a palette to upper-case strings, so the comparison below ignores letter case and any
// other fields.
std::vector<std::vector<std::string>> Pages(const nlohmann::json& data) {
    std::vector<std::vector<std::string>> pages;
    if (!data.contains("m_colorSelectionData") || !data["m_colorSelectionData"].is_array()) return pages;
    for (const auto& page : data["m_colorSelectionData"]) {
        // Added before its colours are looked at, so a page without m_colors still holds its place
        // as an empty one.
        pages.emplace_back();
        if (!page.contains("m_colors")) continue;
        for (const auto& c : page["m_colors"]) {
            // An entry that is not a string becomes an empty one, keeping later colours at their
            // positions.
            std::string hex = c.is_string() ? c.get<std::string>() : "";
            std::transform(hex.begin(), hex.end(), hex.begin(), ::toupper);
            pages.back().push_back(hex);
        }
    }
    return pages;
}

TEST(Palette, TheColouringScreenShowsTheCheckedPages) {
    const auto palette = platform::Files::ReadAllText(content_test::ResourcePath("Coloring/palette.json"));
    const auto scene = platform::Files::ReadAllText(PF_ASSETS_DIR "/scenes/Game.json");
    ASSERT_TRUE(palette.has_value() && scene.has_value());
    // The last argument lets the scene file contain comments; palette.json is parsed without it.
    const auto sceneJson = nlohmann::json::parse(*scene, nullptr, false, true);
    ASSERT_FALSE(sceneJson.is_discarded());
    const nlohmann::json* data = FindComponent(sceneJson, "ColorSelectionData");
    ASSERT_NE(data, nullptr) << "Game.json has no ColorSelectionData";
    const auto pages = Pages(nlohmann::json::parse(*palette, nullptr, false));
    // Pages returns an empty list for unreadable JSON as well, and two empty lists would compare
    // equal below.
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(Pages(*data), pages) << "copy assets-src/palette.json into Game.json's ColorSelectionData";
}

}  // namespace
