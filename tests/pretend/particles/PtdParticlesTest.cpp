// The particle controller and its four kinds in a scene read from data
// (scenes/PtdParticles.json), run through the frame loop: particles built
// once from the template, start and stop events with looping, the shown
// times of splash and dust, where each kind moves, small areas and missing
// sprites, and an inactive controller.
#include <cmath>
#include <map>

#include "core/ImageExtensions.h"
#include "core/RectTransformExtensions.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "pretend/PtdTouchFixture.h"
#include "pretend/particles/PtdConfetti.h"
#include "pretend/particles/PtdDust.h"
#include "pretend/particles/PtdParticleController.h"
#include "pretend/particles/PtdSplash.h"
#include "pretend/particles/PtdSpread.h"

namespace ptdtest {
namespace {

namespace RTE = Quorvin::RectTransformExtensions;

class PtdParticlesTest : public PtdTouchFixture {
protected:
    void SetUp() override {
        PtdTouchFixture::SetUp();
        Launch("PtdParticles.json");
    }
    PtdParticleController* Ctrl(const std::string& id) const { return Comp<PtdParticleController>(id); }
    std::vector<PtdParticle*> Particles(const std::string& id) const {
        std::vector<PtdParticle*> out;
        for (const auto& p : Ctrl(id)->GetParticles()) out.push_back(p.get());
        return out;
    }
    static Vector2 Pos(PtdParticle* p) { return RTE::Pos(p->transform()); }
    static float Alpha(PtdParticle* p) {
        return Quorvin::ImageExtensions::Alpha(p->gameObject()->GetComponent<platform::Image>());
    }
    // Steps frames until `done` or `seconds` have passed; the frames taken.
    int RunUntil(float seconds, const std::function<bool()>& done) {
        const int n = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < n; ++i) {
            if (done()) return i;
            Frames(1);
        }
        return n;
    }
};

TEST_F(PtdParticlesTest, ParticlesAreBuiltOnceFromTheTemplateAndWaitHidden) {
    auto* ctrl = Ctrl("Confetti");
    ASSERT_EQ(ctrl->GetParticles().size(), 10u);
    const auto& sprites = ctrl->m_sprites;
    for (int i = 0; i < 10; ++i) {
        PtdParticle* p = Particles("Confetti")[static_cast<std::size_t>(i)];
        platform::GameObject* g = p->gameObject();
        EXPECT_EQ(g->name(), "particle" + std::to_string(i));
        EXPECT_EQ(g->parent(), Object("Confetti")->gameObject());
        EXPECT_NE(dynamic_cast<PtdConfetti*>(p), nullptr) << "copies carry the kind added to the template";
        EXPECT_EQ(g->GetComponents<PtdParticle>().size(), 1u);
        auto* img = g->GetComponent<platform::Image>();
        EXPECT_FALSE(img->raycastTarget);
        EXPECT_TRUE(img->sprite == sprites[0] || img->sprite == sprites[1]);
        const Vector2 native = img->sprite->rect().size();
        EXPECT_EQ(RTE::Size(g->transform()), native * 0.5f) << "native size times the ratio";
        EXPECT_FALSE(g->activeSelf()) << "hidden until the effect starts";
    }
    EXPECT_EQ(Particles("Dust").size(), 8u);
    EXPECT_NE(dynamic_cast<PtdDust*>(Particles("Dust")[3]), nullptr);
    EXPECT_NE(dynamic_cast<PtdSplash*>(Particles("Splash")[7]), nullptr);
    EXPECT_NE(dynamic_cast<PtdSpread*>(Particles("Spread")[0]), nullptr);
    Frames(30);
    for (PtdParticle* p : Particles("Confetti")) EXPECT_FALSE(p->gameObject()->activeSelf()) << "nothing without a start";
}

TEST_F(PtdParticlesTest, ConfettiLoopsUntilStoppedThenFinishesItsCycleAndCanPlayOnceMore) {
    platform::LogCapture log;
    auto* ctrl = Ctrl("Confetti");
    Send("party_on");
    EXPECT_TRUE(ctrl->IsAnimated());
    Frames(2);
    const float h = 600;
    for (PtdParticle* p : Particles("Confetti")) {
        EXPECT_TRUE(p->gameObject()->activeSelf());
        EXPECT_EQ(Alpha(p), 1.0f) << "confetti is shown at once";
        EXPECT_GE(Pos(p).y, h * 0.5f + 30 - 400 * 2 * kFrame) << "it starts above the top edge";
        EXPECT_LE(std::fabs(Pos(p).x), 200 + 50 * 2 * kFrame);
    }
    // A second start changes nothing.
    std::vector<Vector2> before;
    for (PtdParticle* p : Particles("Confetti")) before.push_back(Pos(p));
    EXPECT_TRUE(ctrl->OnReceiveEvent(BaseSenderEv("ear", "party_on"), EventScope::Global));
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Pos(Particles("Confetti")[i]), before[i]);

    // Falling below the bottom edge, a piece fades and starts again above.
    Seconds(30.0f);
    EXPECT_TRUE(ctrl->IsAnimated()) << "looping";
    EXPECT_FALSE(log.Contains("PARTICLE DONE"));

    Send("party_off");
    EXPECT_FALSE(ctrl->m_isLoop);
    bool sawHiding = false;
    RunUntil(40.0f, [&] {
        for (PtdParticle* p : Particles("Confetti"))
            if (p->IsHiding()) {
                sawHiding = true;
                EXPECT_LT(Pos(p).y, -h * 0.5f - 30) << "it fades only once out of the area";
            }
        return !ctrl->IsAnimated();
    });
    EXPECT_TRUE(sawHiding);
    EXPECT_FALSE(ctrl->IsAnimated());
    EXPECT_TRUE(log.Contains("PARTICLE DONE"));
    for (PtdParticle* p : Particles("Confetti")) EXPECT_FALSE(p->gameObject()->activeSelf());

    // Started again: one cycle only.
    Send("party_on");
    EXPECT_TRUE(ctrl->IsAnimated());
    RunUntil(40.0f, [&] { return !ctrl->IsAnimated(); });
    EXPECT_FALSE(ctrl->IsAnimated());
    int done = 0;
    for (const auto& l : log.Lines()) done += l.text == "PARTICLE DONE";
    EXPECT_EQ(done, 2);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(PtdParticlesTest, ASplashShowsForOneSecondAndDustForOneTwoOrThreeThenBothFade) {
    Send("splash");
    Send("dust_on");
    std::map<PtdParticle*, int> shownAt, hidAt;
    std::map<PtdParticle*, float> shownFor;
    std::vector<PtdParticle*> all = Particles("Splash");
    for (PtdParticle* p : Particles("Dust")) all.push_back(p);
    for (int f = 0; f < 6 * 60; ++f) {
        Frames(1);
        for (PtdParticle* p : all) {
            if (p->IsPlaying() && !shownAt.count(p)) {
                shownAt[p] = f;
                shownFor[p] = p->TimerMax();
                // Where it appears: the splash at the centre, dust inside its area.
                const Vector2 at = Pos(p);
                if (dynamic_cast<PtdSplash*>(p)) {
                    EXPECT_LE(std::fabs(at.x), 180 * kFrame + 0.01f);
                    EXPECT_LE(std::fabs(at.y), 400 * kFrame + 0.01f);
                } else {
                    EXPECT_LE(std::fabs(at.x), 200 + 40 * kFrame);
                    EXPECT_LE(std::fabs(at.y), 150 + 80 * kFrame);
                }
            }
            if (p->IsHiding() && !hidAt.count(p)) hidAt[p] = f;
        }
    }
    ASSERT_EQ(shownAt.size(), all.size());
    ASSERT_EQ(hidAt.size(), all.size());
    for (PtdParticle* p : all) {
        const float seconds = static_cast<float>(hidAt[p] - shownAt[p]) * kFrame;
        if (dynamic_cast<PtdSplash*>(p)) {
            EXPECT_EQ(shownFor[p], 1.0f);
        } else {
            EXPECT_TRUE(shownFor[p] == 1.0f || shownFor[p] == 2.0f || shownFor[p] == 3.0f) << shownFor[p];
        }
        EXPECT_NEAR(seconds, shownFor[p], 2 * kFrame) << "fully shown that long, then it fades";
    }
    EXPECT_FALSE(Ctrl("Splash")->IsAnimated()) << "a splash does not loop";
}

TEST_F(PtdParticlesTest, ASpreadLeavesTheCentreAndFadesAsSoonAsItIsOutOfTheArea) {
    Send("spread");
    Send("tiny_spread");
    bool anyPlayed = false;
    RunUntil(12.0f, [&] {  // the slowest leaves a 300 x 300 area within 7.5 s, after up to 2 s of delay
        for (PtdParticle* p : Particles("Spread"))
            if (p->IsPlaying() && !p->IsHiding()) {
                anyPlayed = true;
                EXPECT_LE(std::fabs(Pos(p).x), 150.0f);
                EXPECT_LE(std::fabs(Pos(p).y), 150.0f);
            }
        // In an area smaller than one step the first step already leaves it.
        for (PtdParticle* p : Particles("TinySpread"))
            if (p->IsPlaying()) {
                EXPECT_TRUE(p->IsHiding());
            }
        return !Ctrl("Spread")->IsAnimated() && !Ctrl("TinySpread")->IsAnimated();
    });
    EXPECT_TRUE(anyPlayed);
    EXPECT_FALSE(Ctrl("Spread")->IsAnimated());
    EXPECT_FALSE(Ctrl("TinySpread")->IsAnimated());
}

TEST_F(PtdParticlesTest, SmallAreasMissingSpritesAndAnInactiveControllerAreHandled) {
    // Built at launch: the controller without sprites said so and has none.
    platform::LogCapture log;
    Launch("PtdParticles.json");
    EXPECT_TRUE(log.Contains("NoSprites (PtdParticleController): no sprites to pick from"));
    EXPECT_EQ(log.ErrorCount(), 2) << "and the small area below, met when its particles were first placed";
    EXPECT_TRUE(Particles("NoSprites").empty());
    Send("nothing");
    Frames(10);

    // Confetti in a 20 x 20 area: its start height range is inverted; it is
    // swapped, and logged once however often it is drawn again.
    Send("tiny");
    Seconds(20.0f);
    int small = 0;
    for (const auto& l : log.Lines())
        small += l.text.find("Tiny (PtdParticleController): the area is too small") != std::string::npos;
    EXPECT_EQ(small, 1);
    for (PtdParticle* p : Particles("Tiny")) EXPECT_TRUE(std::isfinite(Pos(p).y));

    // Inactive: the start event is ignored and nothing moves.
    auto* off = Ctrl("Off");
    EXPECT_FALSE(off->OnReceiveEvent(BaseSenderEv("ear", "splash"), EventScope::Global));
    Send("splash");
    Frames(60);
    EXPECT_FALSE(off->IsAnimated());
    for (PtdParticle* p : Particles("Off")) EXPECT_FALSE(p->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ptdtest
