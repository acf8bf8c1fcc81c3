// Notices on the colouring screen when the child has coloured the whole
// picture: every region of its line art above the picture set's size floor
// holds a colour. Then a short cheer and sparkles around the picture play
// (under a second, never in the way of taps), the picture is kept as
// finished in the colouring state and the star button to the play scene
// bounces and glows until it is pressed. Before that, once anything is
// coloured, the star wiggles every few seconds. An undo that takes a
// region's colour away un-finishes the picture. A picture that opens with no
// colour in it has its regions found on a thread of their own (natively; in a
// browser on the frame after the first), so they do not hold up the screen's
// first frame: until a change none of them can hold a colour.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "coloring/PictureProgress.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"

namespace Puddlefern::Coloring {

class ColoringLevel;
class ColoringPersister;

class ColoringCompletion : public platform::Component {
    PF_COMPONENT(ColoringCompletion)
public:
    template <class V>
    void Fields(V& v) {
        v("m_level", m_level);
        v("m_star", m_star);
        v("m_area", m_area);
        v("m_sparkleSprite", m_sparkleSprite);
        v("m_glowSprite", m_glowSprite);
        v("m_cheerSound", m_cheerSound);
        v("m_sparkleCount", m_sparkleCount);
    }
    platform::Ref<ColoringLevel> m_level;
    platform::Ref<platform::RectTransform> m_star;  // the button to the play scene
    platform::Ref<platform::RectTransform> m_area;  // the sparkles fly around it
    std::shared_ptr<platform::Sprite> m_sparkleSprite;
    std::shared_ptr<platform::Sprite> m_glowSprite;
    std::string m_cheerSound;
    int m_sparkleCount = 16;

    static constexpr float kCelebrationSeconds = 0.9f;
    static constexpr float kWiggleEvery = 4.0f;

    ColoringCompletion();
    ~ColoringCompletion() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

    bool IsFinished() const { return m_finished; }
    bool IsCelebrating() const { return m_celebration < kCelebrationSeconds; }
    // Counted regions and those holding a colour, as of the last look.
    int Regions() const { return Progress().Count(); }
    int Coloured() const { return m_coloured; }
    // A point of the picture's largest region in screen pixels, or false.
    bool LargestRegionOnScreen(platform::Vector2& out) const;
    // A point inside every counted region, in screen pixels.
    std::vector<platform::Vector2> RegionPointsOnScreen() const;

private:
    void Prepare();
    // Finds the regions now (true), or, when the canvas holds no colour yet,
    // starts that on a thread or leaves it for the next frame (false).
    bool BuildRegions(const std::shared_ptr<platform::Texture2D>& art, const platform::Texture2D* canvas, int minPixels);
    // The regions, waiting for a build still under way.
    const PictureProgress& Progress() const;
    bool ToScreen(platform::Vector2 texel, platform::Vector2& out) const;
    void Look();
    void Celebrate();
    void AnimateStar(float dt);
    void AnimateSparkles(float dt);

    bool m_prepared = false;
    mutable PictureProgress m_regions;  // built late by Progress() when one thread must do it
    struct RegionsBuild;                // m_regions being built on a thread of its own, or due
    mutable std::unique_ptr<RegionsBuild> m_build;
    std::uint64_t m_seenUpdate = ~std::uint64_t{0};
    float m_sinceLook = 0;
    int m_coloured = 0;
    bool m_finished = false;
    float m_celebration = kCelebrationSeconds;  // seconds since it started
    float m_time = 0;
    platform::Ref<ColoringPersister> m_persister;
    platform::Ref<platform::Image> m_glow;
    std::vector<platform::Ref<platform::RectTransform>> m_sparkles;
    std::vector<platform::Vector2> m_sparkleDirs;
    platform::Vector3 m_starScale{1, 1, 1};
};

}  // namespace Puddlefern::Coloring
