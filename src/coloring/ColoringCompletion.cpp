/*
 * Watches the canvas texture and drives the finish effects from what it finds. Update retries
 * Prepare until the line art is there, then calls Look when the texture's update count has
 * changed. Look compares coloured with counted regions and, when the answer flips, tells the
 * persister and may start the celebration; the two Animate methods only play out that state. The
 * regions may still be under construction on another thread, so they are read through Progress,
 * which finishes the build first.
 */
#include "coloring/ColoringCompletion.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

#include "coloring/ColoringLevel.h"
#include "coloring/ColoringObject.h"
#include "coloring/ColoringPersister.h"
#include "core/PersisterLookup.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringCompletion)

using platform::Vector2;

namespace {
constexpr float kLookEvery = 0.1f;  // at most this often after a change
constexpr float kPi = 3.14159265f;
}  // namespace

struct ColoringCompletion::RegionsBuild {
    std::shared_ptr<const platform::Texture2D> art;  // kept while the build reads it
    int minPixels = 0;
    // Atomic because the destructor sets it on one thread while the build holds its address on
    // another.
    std::atomic<bool> stop{false};
#ifndef __EMSCRIPTEN__
    std::thread thread;
#endif
    // Raising stop first lets the build end early. The join cannot be left out: destroying a
    // std::thread that is still joinable terminates the program.
    ~RegionsBuild() {
        stop = true;
#ifndef __EMSCRIPTEN__
        if (thread.joinable()) thread.join();
#endif
    }
};

// Constructor and destructor are defined here because the unique_ptr needs the complete
// RegionsBuild to delete it.
ColoringCompletion::ColoringCompletion() = default;
// m_build is declared after m_regions and so is destroyed before it, which means the thread has
// ended before the object it writes to goes away.
ColoringCompletion::~ColoringCompletion() = default;  // a build still running is stopped and waited for

const PictureProgress& ColoringCompletion::Progress() const {
    if (m_build) {
#ifndef __EMSCRIPTEN__
        // Waits for the full result without raising stop. A reset without this join would run the
        // destructor, which could cut the build short.
        if (m_build->thread.joinable()) m_build->thread.join();
#else
        m_regions.Build(*m_build->art, m_build->minPixels);
#endif
        m_build.reset();
    }
    return m_regions;
}

bool ColoringCompletion::BuildRegions(const std::shared_ptr<platform::Texture2D>& art, const platform::Texture2D* canvas,
                                      int minPixels) {
    // The canvas is the line art itself: nothing is coloured, whatever the regions.
    const bool blank = canvas && canvas->width() == art->width() && canvas->height() == art->height() &&
                       canvas->format() == art->format() && canvas->RawSize() == art->RawSize() &&
                       std::memcmp(canvas->RawData(), art->RawData(), art->RawSize()) == 0;
    // Only a blank canvas may put the build off, since its coloured count is known to be 0 without
    // the regions. The size checks above also keep memcmp within both buffers.
    if (blank) {
        auto build = std::make_unique<RegionsBuild>();
        build->art = art;
        build->minPixels = minPixels;
#ifndef __EMSCRIPTEN__
        // The art is decoded (compared above) and never changes: the thread only reads it.
        try {
            // The raw pointer stays valid when build is moved into m_build below: the move hands
            // over ownership, not the object's address.
            RegionsBuild* b = build.get();
            b->thread = std::thread([this, b] { m_regions.Build(*b->art, b->minPixels, &b->stop); });
        } catch (...) {  // no thread to be had: built here
            // Leaves m_build empty, so control falls through to the direct build at the end.
            build.reset();
        }
#endif
        m_build = std::move(build);
        if (m_build) return false;
    }
    m_regions.Build(*art, minPixels);
    return true;
}

void ColoringCompletion::Prepare() {
    ColoringLevel* level = m_level.get();
    ColoringObject* canvas = level ? level->colorObject() : nullptr;
    const platform::Sprite* art = canvas ? canvas->LineArt() : nullptr;
    // m_prepared is still false here, so Update tries again next frame.
    if (!art || !art->texture()) return;
    m_prepared = true;
    m_persister = Quorvin::Serialization::FindPersister<ColoringPersister>(Quorvin::Core::QuorEngine::Instance());
    const platform::Texture2D& tex = *art->texture();
    const float share = m_persister ? m_persister->MinRegionShare() : LevelData::kDefaultMinRegionShare;
    // The floor is a share of the picture's pixels, rounded up: 0.0005 of 1001 x 500 is 250.25, so
    // 251 pixels.
    const bool built = BuildRegions(
        art->texture(), canvas->texture(),
        static_cast<int>(std::ceil(share * static_cast<float>(tex.width()) * static_cast<float>(tex.height()))));
    // Taken before AnimateStar first writes the scale; each bounce is computed from this base and
    // so does not build on the one before.
    if (platform::RectTransform* star = m_star.get()) m_starScale = star->localScale();
    if (built) {
        // Finished before: no cheer, but the star calls at once.
        Look();
    } else if (const platform::Texture2D* current = canvas->texture()) {
        // What a look at a canvas without colour finds: nothing coloured, not finished.
        m_seenUpdate = current->UpdateCount();
        m_sinceLook = 0;
        m_coloured = 0;
    }
    // Look may just have set the timer to 0. Putting it at its end makes AnimateSparkles hide the
    // sparkles in this same frame.
    m_celebration = kCelebrationSeconds;
}

void ColoringCompletion::Look() {
    ColoringLevel* level = m_level.get();
    ColoringObject* canvas = level ? level->colorObject() : nullptr;
    const platform::Texture2D* current = canvas ? canvas->texture() : nullptr;
    if (!current) return;
    m_seenUpdate = current->UpdateCount();
    m_sinceLook = 0;
    const PictureProgress& regions = Progress();
    m_coloured = regions.Coloured(*current);
    // Without the Count() test a picture with no counted regions would pass as finished, 0 being
    // equal to 0.
    const bool finished = regions.Count() > 0 && m_coloured == regions.Count();
    // Saving and cheering happen on a flip, not on each stroke. An undo flips the state back, so
    // finishing again celebrates again.
    if (finished == m_finished) return;
    m_finished = finished;
    if (ColoringPersister* p = m_persister.get()) p->SetFinished(p->CurrentGameIndex, p->CurrentLevelIndex, finished);
    if (finished) Celebrate();
}

void ColoringCompletion::Celebrate() {
    m_celebration = 0;
    if (ColoringLevel* level = m_level.get(); level && !m_cheerSound.empty()) level->OnPlaySound(m_cheerSound);
    platform::Scene* scene = platform::Runtime::Current().ActiveScene();
    if (!scene || !m_sparkleSprite) return;
    // The sparkles are made once and reused; later celebrations skip this loop and only switch
    // them on.
    while (static_cast<int>(m_sparkles.size()) < m_sparkleCount) {
        platform::GameObject* g = scene->CreateObject("Sparkle", gameObject());
        auto* img = g->AddComponent<platform::Image>();
        img->sprite = m_sparkleSprite;
        // Keeps the sparkles from catching taps meant for what lies under them.
        img->raycastTarget = false;
        g->transform()->SetSizeDelta({70, 70});
        // Spreads the directions evenly round a circle, using the size before the new entry as its
        // index: number 4 of 16 gets a quarter turn, pointing along (0, 1).
        const float a = 2 * kPi * static_cast<float>(m_sparkles.size()) / static_cast<float>(std::max(1, m_sparkleCount));
        m_sparkles.emplace_back(g->transform());
        m_sparkleDirs.push_back({std::cos(a), std::sin(a)});
    }
    for (const auto& s : m_sparkles)
        if (platform::RectTransform* rt = s.get()) rt->gameObject()->SetActive(true);
}

void ColoringCompletion::AnimateSparkles(float dt) {
    if (m_sparkles.empty()) return;
    const bool on = IsCelebrating();
    m_celebration = std::min(kCelebrationSeconds, m_celebration + dt);
    platform::RectTransform* area = m_area.get();
    Vector2 c[4] = {};
    if (area) area->GetWorldCorners(c);
    // Corners 0 and 2 lie opposite each other, so their mean is the centre and half their
    // difference the half size.
    const Vector2 centre = (c[0] + c[2]) * 0.5f, half = (c[2] - c[0]) * 0.5f;
    const float t = m_celebration / kCelebrationSeconds;
    for (std::size_t i = 0; i < m_sparkles.size(); ++i) {
        platform::RectTransform* rt = m_sparkles[i].get();
        if (!rt) continue;
        if (!on || t >= 1) {
            rt->gameObject()->SetActive(false);
            continue;
        }
        // From the picture's edge outwards, spinning and fading.
        const Vector2 d = m_sparkleDirs[i];
        // Halfway through, t is 0.5: reach is 1.025, the scale below 1.4 and the alpha 0.75.
        const float reach = 0.85f + 0.35f * t;
        rt->SetPosition(centre + Vector2{d.x * half.x * reach, d.y * half.y * reach});
        rt->SetLocalRotationZ(360 * t * (i % 2 ? 1.0f : -1.0f));
        const float s = 0.5f + std::sin(t * kPi) * 0.9f;
        rt->SetLocalScale({s, s, 1});
        if (auto* img = rt->gameObject()->GetComponent<platform::Image>()) img->color.a = 1 - t * t;
    }
}

void ColoringCompletion::AnimateStar(float dt) {
    platform::RectTransform* star = m_star.get();
    if (!star) return;
    m_time += dt;
    float scale = 1, turn = 0, glow = 0;
    if (m_finished) {
        scale = 1 + 0.12f * std::fabs(std::sin(m_time * 4));
        // Swings between 0.2 and 0.9, so it stays above 0 while finished; 0 thus serves below as
        // the sign to hide the glow.
        glow = 0.55f + 0.35f * std::sin(m_time * 5);
    } else if (m_coloured > 0) {
        const float phase = std::fmod(m_time, kWiggleEvery);
        // Two full swings in 0.6 seconds, dying away: at phase 0.075 the sine is 1 and the fade
        // 0.875, a turn of 10.5 degrees. For the rest of the interval turn stays 0.
        if (phase < 0.6f) turn = 12 * std::sin(phase / 0.6f * 4 * kPi) * (1 - phase / 0.6f);
    }
    star->SetLocalScale({m_starScale.x * scale, m_starScale.y * scale, m_starScale.z});
    star->SetLocalRotationZ(turn);
    if (!m_glow && glow > 0 && m_glowSprite) {
        // Beside the star in its parent, just before it: drawn behind it.
        platform::Scene* scene = platform::Runtime::Current().ActiveScene();
        platform::GameObject* parent = star->gameObject()->parent();
        if (scene && parent) {
            platform::GameObject* g = scene->CreateObject("Glow", parent);
            g->transform()->SetSiblingIndex(star->GetSiblingIndex());
            m_glow = g->AddComponent<platform::Image>();
            m_glow->sprite = m_glowSprite;
            m_glow->raycastTarget = false;
        }
    }
    if (platform::Image* img = m_glow.get()) {
        platform::RectTransform* rt = img->transform();
        rt->SetSizeDelta(star->rect().size() * 1.3f);
        // Copies the star's bounce, so the glow grows and shrinks with it.
        rt->SetLocalScale(star->localScale());
        rt->SetPosition(star->position());
        img->color = {1.0f, 0.85f, 0.2f, glow};
        img->gameObject()->SetActive(glow > 0);
    }
}

bool ColoringCompletion::ToScreen(Vector2 texel, Vector2& out) const {
    ColoringLevel* level = m_level.get();
    ColoringObject* canvas = level ? level->colorObject() : nullptr;
    const platform::Texture2D* current = canvas ? canvas->texture() : nullptr;
    // A negative x stands for no point and is turned away before any mapping.
    if (!current || texel.x < 0 || current->width() <= 0 || current->height() <= 0) return false;
    const platform::RectTransform* rt = canvas->transform();
    const platform::Rect r = rt->rect();
    // The 0.5 aims at the middle of the texel: on an 800-wide texture in a rect 400 wide from
    // -200, texel 199 maps to -100.25.
    const Vector2 local{r.xMin() + (texel.x + 0.5f) * r.width / static_cast<float>(current->width()),
                        r.yMin() + (texel.y + 0.5f) * r.height / static_cast<float>(current->height())};
    out = rt->LocalToWorld().Apply(local);
    return true;
}

bool ColoringCompletion::LargestRegionOnScreen(Vector2& out) const { return ToScreen(Progress().LargestRegionPoint(), out); }

std::vector<Vector2> ColoringCompletion::RegionPointsOnScreen() const {
    std::vector<Vector2> out;
    for (Vector2 texel : Progress().RegionPoints()) {
        Vector2 p;
        if (ToScreen(texel, p)) out.push_back(p);
    }
    return out;
}

void ColoringCompletion::Update(float dt) {
#ifdef __EMSCRIPTEN__
    if (m_prepared && m_build) Progress();  // one thread: the frame after the first finds the regions
#endif
    if (!m_prepared) Prepare();
    if (!m_prepared) return;
    m_sinceLook += dt;
    ColoringLevel* level = m_level.get();
    ColoringObject* canvas = level ? level->colorObject() : nullptr;
    const platform::Texture2D* current = canvas ? canvas->texture() : nullptr;
    // A change that comes too soon is not lost: m_seenUpdate still differs, so Look runs once 0.1
    // seconds have passed since the last one.
    if (current && current->UpdateCount() != m_seenUpdate && m_sinceLook >= kLookEvery) Look();
    AnimateSparkles(dt);
    AnimateStar(dt);
}

}  // namespace Puddlefern::Coloring
