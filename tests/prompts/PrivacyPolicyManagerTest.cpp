// The privacy prompt: its delay and fade-in with the buttons locked, the
// links, acceptance written at once, the switch that turns it off, and the
// state file across restarts.
#include "PromptFixture.h"

#include "platform/CanvasGroup.h"
#include "platform/FontEngine.h"
#include "platform/Log.h"
#include "platform/software/FontSource.h"
#include "platform/software/FreeTypeFontEngine.h"
#include "prompts/PrivacyPolicyManager.h"
#include "prompts/PrivacyPolicyPersister.h"
#include "prompts/ReadingPanel.h"
#include "support/TestScope.h"

namespace prompttest {
namespace {

using PrivacyPolicy::PrivacyPolicyManager;

constexpr const char* kPolicy = "https://example.org/privacy";
constexpr const char* kTerms = "https://example.org/terms";

// Privacy() is null until a run exists and Part() dereferences it, so each test calls Launch()
// before using these helpers.
class PrivacyTest : public PromptTest {
protected:
    void SetUp() override {
        // The base set-up comes first: it creates the folder and writes the template as shipped,
        // which the edited copy then overwrites.
        PromptTest::SetUp();
        // Both edits search for an empty link in the shipped text, and a missing match fails the
        // set-up.
        UsePrompt("PrivacyPolicyManager",
                  {{R"("m_privacyPolicyURL": "")", std::string(R"("m_privacyPolicyURL": ")") + kPolicy + "\""},
                   {R"("m_termsOfServiceURL": "")", std::string(R"("m_termsOfServiceURL": ")") + kTerms + "\""}});
    }
    PrivacyPolicyManager* Privacy() { return System<PrivacyPolicyManager>(); }
    // Reads the active flag, not visibility: during the delay this is true while Alpha() is still
    // 0.
    bool Shown() { return Privacy()->gameObject()->activeSelf(); }
    float Alpha() { return Privacy()->m_content->alpha; }
    platform::GameObject* Part(const char* name) { return Find(Privacy()->gameObject(), name); }
};

TEST_F(PrivacyTest, AppearsAfterItsDelayWithTheButtonsLockedUntilItHasFadedIn) {
    platform::LogCapture log;
    Launch();
    EXPECT_TRUE(log.Contains("privacy policy data doesnt exist, create new"));
    // The file is created at launch, before any answer, and true means not yet accepted.
    EXPECT_EQ(StateFile("privacypolicy.txt"), R"({"m_firstStart":true})");
    ASSERT_TRUE(Privacy());
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 0);

    // During the delay (1 s as shipped) the taps do nothing.
    Run(0.5f);
    // Each tap steps two frames, so these two add four to the 30 just run: 34 frames, about 0.57
    // s, still inside the delay.
    Tap(Part("Accept"));
    Tap(Part("PrivacyLink"));
    EXPECT_TRUE(m_links.Opened().empty());
    EXPECT_EQ(StateFile("privacypolicy.txt"), R"({"m_firstStart":true})");
    EXPECT_TRUE(Privacy()->IsButtonLocked());

    // Fading in: still locked.
    Run(0.55f);
    // Another 33 frames make 67, about 1.12 s: just past the delay, with the fade only begun,
    // hence an alpha strictly between 0 and 1.
    EXPECT_FALSE(Privacy()->IsWaiting());
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    Tap(Part("Accept"));
    EXPECT_EQ(StateFile("privacypolicy.txt"), R"({"m_firstStart":true})");

    Run(0.4f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FALSE(Privacy()->IsButtonLocked());
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(PrivacyTest, LinksOpenAndLeaveThePromptUpAndItComesBackNextLaunch) {
    Launch();
    Run(2);
    Tap(Part("PrivacyLink"));
    Tap(Part("TermsLink"));
    // No gate joins the systems in this fixture, so the links reach the recorder directly, in the
    // order tapped.
    EXPECT_EQ(m_links.Opened(), (std::vector<std::string>{kPolicy, kTerms}));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Part("PrivacyLink")->transform()->localScale().x, 1);  // pressed, then back to full size

    // Opening a link is not an answer: the new run over the same data folder asks again, starting
    // with the delay.
    Launch();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Privacy()->IsWaiting());
}

TEST_F(PrivacyTest, AcceptingIsWrittenAtOnceAndTheNextLaunchShowsNothing) {
    Launch();
    Run(2);
    platform::GameObject* accept = Part("Accept");
    // Down and up are sent without Tap(), so no frame runs between them: the scale and the file
    // must change in the event itself, not in a later update.
    m_events->Process({0, platform::PointerAction::Down, accept->transform()->position()});
    EXPECT_FLOAT_EQ(accept->transform()->localScale().x, 0.95f);  // pressed
    m_events->Process({0, platform::PointerAction::Up, accept->transform()->position()});
    EXPECT_FLOAT_EQ(accept->transform()->localScale().x, 1);
    // Written before the prompt has even faded out.
    EXPECT_EQ(StateFile("privacypolicy.txt"), R"({"m_firstStart":false})");
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Privacy()->IsButtonLocked());
    Tap(Part("PrivacyLink"));  // locked while it fades out
    EXPECT_TRUE(m_links.Opened().empty());
    Run(0.4f);
    EXPECT_FALSE(Shown());

    Launch();
    EXPECT_FALSE(Shown());
    // Two seconds outlast the delay, which shows that the prompt is gone and not merely late.
    Run(2);
    EXPECT_FALSE(Shown());
}

TEST_F(PrivacyTest, SwitchedOffItNeverShowsAndTheFileStaysUnaccepted) {
    // Must come before Launch(), which loads the switches from the template this writes.
    SetSwitches(false, false);
    Launch();
    EXPECT_FALSE(Shown());
    Run(2);
    EXPECT_FALSE(Shown());
    // Being hidden by the switch does not count as acceptance.
    EXPECT_EQ(StateFile("privacypolicy.txt"), R"({"m_firstStart":true})");
}

TEST_F(PrivacyTest, EmptyLinksShowTheShippedTextsInTheReadingPanel) {
    platform::FreeTypeFontEngine fonts;  // the panel lays its text out in the real font
    fonts.Load(platform::FindFontFile(PF_ASSETS_DIR));
    pftest::Scope().Fonts(&fonts);
    // UsePrompt() starts again from the shipped template, so this drops the links that SetUp() put
    // in.
    UsePrompt("PrivacyPolicyManager", {});  // as shipped: no links
    Launch();
    Run(2);
    auto* panel = Privacy()->m_readingPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsOpen());

    struct Case {
        const char* link;
        const char* title;
        const char* file;
    };
    for (const Case& c : {Case{"PrivacyLink", "Privacy Policy", "privacy-policy"},
                          Case{"TermsLink", "Terms of Service", "terms-of-service"}}) {
        Tap(Part(c.link));
        ASSERT_TRUE(panel->IsOpen()) << c.link;
        EXPECT_EQ(panel->m_title->text(), c.title);
        // The fixture links its resources folder to this one, so the panel and the test read the
        // same text.
        auto shipped = platform::Files::ReadAllText(std::string(PF_ASSETS_DIR) + "/resources/Texts/" + c.file + ".txt");
        ASSERT_TRUE(shipped);
        EXPECT_EQ(panel->m_body->text(), *shipped) << c.link;
        // The text is as tall as its lines where they are drawn, also after a turn of the screen.
        platform::RectTransform* body = panel->m_body->transform();
        EXPECT_FLOAT_EQ(body->rect().height, panel->m_body->wrappedHeight());
        // Kept to check that turning the screen there and back restores exactly this height.
        const float portrait = body->rect().height;
        m_runtime->SetScreenSize({1024, 768});
        Run(0.1f);
        EXPECT_FLOAT_EQ(body->rect().height, panel->m_body->wrappedHeight());
        EXPECT_NE(body->rect().height, portrait) << "the wider text has fewer lines";
        m_runtime->SetScreenSize({540, 960});
        Run(0.1f);
        EXPECT_FLOAT_EQ(body->rect().height, portrait);

        // A finger drags the text up as far as its end and no further.
        ASSERT_GT(panel->MaxScroll(), 0.0f) << c.link;
        platform::Vector2 corners[4];
        panel->m_viewport->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so half their sum is the centre of the
        // viewport.
        platform::Vector2 at = (corners[0] + corners[2]) * 0.5f;
        m_events->Process({0, platform::PointerAction::Down, at});
        m_runtime->Step(kFrame);
        for (int i = 1; i <= 10; ++i) {
            // Offsets count from the starting point, not from the last move: 30, 60 and so on up
            // to 300, with a frame after each.
            m_events->Process({0, platform::PointerAction::Move, at + platform::Vector2{0, 30.0f * static_cast<float>(i)}});
            m_runtime->Step(kFrame);
        }
        float scrolled = panel->ScrollPosition();
        EXPECT_GT(scrolled, 0.0f);
        m_events->Process({0, platform::PointerAction::Up, at + platform::Vector2{0, 300}});
        m_runtime->Step(kFrame);
        // Far longer than any text, so only clamping can stop it at the end, and likewise at the
        // top on the way back.
        panel->ScrollBy(1e6f);
        EXPECT_FLOAT_EQ(panel->ScrollPosition(), panel->MaxScroll());
        panel->ScrollBy(-1e6f);
        EXPECT_FLOAT_EQ(panel->ScrollPosition(), 0.0f);

        Tap(Find(panel->gameObject(), "Close"));
        EXPECT_FALSE(panel->IsOpen());
        EXPECT_TRUE(Shown());
    }
    EXPECT_TRUE(m_links.Opened().empty());
    // The font engine is local to this test, so the scope lets go of it before it is destroyed.
    pftest::Scope().Fonts(nullptr);
}

TEST_F(PrivacyTest, WithoutItsFadeInTweenThePromptStillUnlocks) {
    // The same pair is listed twice because each edit replaces only the first match: once that is
    // renamed, the second edit finds the next tw_appear.
    UsePrompt("PrivacyPolicyManager", {{R"("m_id": "tw_appear"})", R"("m_id": "tw_fadein"})"},
                                       {R"("m_id": "tw_appear"})", R"("m_id": "tw_fadein"})"}});
    platform::LogCapture log;
    Launch();
    // 66 frames pass the 1 s delay, when the fade would start. Without the tween the prompt must
    // go straight to full alpha and unlock, or nobody could answer it.
    Run(1.1f);
    EXPECT_TRUE(log.Contains("has no tween tw_appear"));
    EXPECT_FALSE(Privacy()->IsButtonLocked());
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

}  // namespace
}  // namespace prompttest
