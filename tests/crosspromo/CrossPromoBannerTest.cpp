// The banner as laid out from a stored catalogue, without any download: slots
// spread with equal gaps whether or not their picture is cached, more entries
// than slots, and a strip on the left edge sliding in sideways.
#include "CrossPromoFixture.h"

namespace crosspromotest {
namespace {

using testsupport::PngText;

TEST_F(CrossPromoTest, AStripOnTheLeftSlidesInSidewaysWithItsSlotsSpreadDownIt) {
    UseCatalogue("");
    auto text = platform::Files::ReadAllText(m_dir + "/assets/templates/Systems/CrossPromoManager.json");
    ASSERT_TRUE(text);
    auto at = text->find(R"("m_position": 0)");
    ASSERT_NE(at, std::string::npos);
    text->replace(at, 15, R"("m_position": 2)");
    Write("templates/Systems/CrossPromoManager.json", *text);

    // Five stored entries for four slots; the third picture is not cached.
    ASSERT_TRUE(platform::Files::CreateDirectory(m_dir + "/data/crosspromo"));
    for (const char* name : {"1.png", "2.png", "4.png", "5.png"})
        ASSERT_TRUE(platform::Files::WriteAllText(m_dir + "/data/crosspromo/" + name, PngText(16, 16, {5, 5, 5, 255})));
    std::string stored = R"({"banners":[)";
    for (int i = 1; i <= 5; ++i)
        stored += std::string(i > 1 ? "," : "") + R"({"img":"https://example.org/)" + std::to_string(i) +
                  R"(.png","url":"u)" + std::to_string(i) + "\"}";
    stored += R"(],"popups":[]})";
    ASSERT_TRUE(platform::Files::WriteAllText(m_dir + "/data/crosspromo.txt", stored));

    Launch();
    Run(0.1f);
    CrossPromoBanner* banner = Banner();
    EXPECT_FALSE(banner->IsVisible());
    EXPECT_FLOAT_EQ(banner->ShowPos().x - banner->HidePos().x, 100.0f);
    EXPECT_FLOAT_EQ(banner->GetWidth(), 100.0f);
    EXPECT_EQ(ShownIcons(), (std::vector<std::string>{"u1", "u2", "u4"}));  // the third slot stays empty

    // Four slots down the strip, with equal gaps, the empty one keeping its place.
    auto& slots = banner->m_icons;
    ASSERT_EQ(slots.size(), 4u);
    float s = slots[0]->GetHeight(), length = banner->GetHeight();
    float gap = (length - 4 * s) / 5;
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(slots[static_cast<std::size_t>(k)]->GetY(), s / 2 + gap - length / 2 + static_cast<float>(k) * (gap + s),
                    1e-3f);
        EXPECT_FLOAT_EQ(slots[static_cast<std::size_t>(k)]->GetX(), 0.0f);
    }

    // Shown two seconds after start, sliding in over 0.3 s.
    Run(1.95f);
    ASSERT_TRUE(banner->IsVisible());
    Run(0.15f);
    float x = banner->transform()->anchoredPosition().x;
    EXPECT_GT(x, banner->HidePos().x);
    EXPECT_LT(x, banner->ShowPos().x);
    EXPECT_FLOAT_EQ(banner->transform()->anchoredPosition().y, banner->ShowPos().y);
    Run(0.2f);
    EXPECT_FLOAT_EQ(banner->transform()->anchoredPosition().x, banner->ShowPos().x);
}

}  // namespace
}  // namespace crosspromotest
