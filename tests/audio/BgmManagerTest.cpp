// The music manager on a simulated sound clock: playlists per scene index,
// the fade-out before a switch, start delays and fade-ins, muting; and the
// audio system as scene data describes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "platform/Json.h"
#include "platform/TemplateAsset.h"

namespace audiotest {
namespace {

// Drives the music manager through the audio system and judges it by what reaches the recording
// output. Each test on this fixture sets up playlists, calls OnChangeScene with a playlist index
// and steps time with Frame or Run, then reads the log of started voices, the heard level and the
// player's fade state. Time moves only through those calls, so fades, delays and track ends can be
// counted in frames. The last test uses the plain fixture and builds its own audio system from
// JSON.
class BgmTest : public AudioTest {
protected:
    // The music player's audio source as the scene sets it; no code sets a volume.
    static constexpr float kSourceVolume = 0.7f;

    BgmTest() {
        GameObject* g = Make("Bgm", system->gameObject());
        bgm = g->AddComponent<BgmManager>();
        bgm->m_path = "Audio/Music";
        player = Player(g, "Player", kSourceVolume);
        bgm->m_sourceSound = player;
        bgm->m_bgms.resize(2);
        // The arguments are clip name, loop count, whether to fade in, and start delay in seconds.
        bgm->m_bgms[0].m_bgmLevels = {BgmLevelData("a", 1, false, 0), BgmLevelData("b", 1, false, 0)};
        bgm->m_bgms[1].m_bgmLevels = {BgmLevelData("c", 1, false, 0)};
        system->InitSystem();
        // These short clips join the table after InitSystem has filled it from the music folder,
        // so both the real names and the test names can be looked up.
        for (auto clip : {MakeClip("a", 1), MakeClip("b", 1), MakeClip("c", 1), MakeClip("longA", 10)})
            bgm->m_audioClips.emplace(clip->name, clip);
    }
    BgmManager* bgm = nullptr;
    CSound* player = nullptr;
};

TEST_F(BgmTest, APlaylistPlaysItsEntriesInTurnRoundTheList) {
    EXPECT_TRUE(bgm->m_audioClips.count("bg_kids_menu")) << "the music folder is loaded";
    Run(1.0f, 0.05f);
    EXPECT_TRUE(audio.started.empty()) << "nothing plays before the first scene change";

    system->OnChangeScene(0);
    Frame(0.05f);
    ASSERT_EQ(audio.started, (std::vector<std::string>{"a"}));
    EXPECT_FLOAT_EQ(audio.Heard(), kSourceVolume) << "heard at the source's own volume";
    // With 1 s clips, 4.5 s is enough for four starts and perhaps a fifth, so only the first four
    // are compared; the exact total depends on the frame in which each track follows the last.
    Run(4.5f, 0.05f);
    ASSERT_GE(audio.started.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(audio.started.begin(), audio.started.begin() + 4),
              (std::vector<std::string>{"a", "b", "a", "b"}));
    EXPECT_FLOAT_EQ(audio.Heard(), kSourceVolume);
}

// The first entry of a playlist is the first heard, whatever state the player
// is in when the scene changes: busy, authored inactive, freed by the end of
// a track or by Stop.
TEST_F(BgmTest, ASceneChangeStartsItsPlaylistAtTheFirstEntryWhateverThePlayersState) {
    // prepare brings the player into the state under test, and freesPlayer is what IsFree must
    // then report, checked before the scene changes so that a case cannot pass from the wrong
    // starting state.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool freesPlayer;
    } cases[] = {
        {"player active", [] {}, false},
        {"player authored inactive", [this] { player->gameObject()->SetActive(false); }, true},
        {"player freed by the end of the last track",
         [this] {
             // A third playlist at index 2 leaves index 1 unused for the scene change under test.
             // Its clip lasts 1 s, so the 1.5 s run goes past the end of the track.
             bgm->m_bgms.push_back({});
             bgm->m_bgms[2].m_bgmLevels = {BgmLevelData("c", 1, false, 0)};
             system->OnChangeScene(2);
             bgm->m_bgms[2].m_bgmLevels.clear();  // nothing follows: the player stays free
             Run(1.5f, 0.05f);
         },
         true},
        {"player freed by Stop",
         [this] {
             system->OnChangeScene(0);
             Run(0.2f, 0.05f);
             bgm->Stop();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        ASSERT_EQ(player->IsFree(), c.freesPlayer);
        // Forgets what prepare itself started, so that the log holds only what the scene change
        // causes.
        audio.started.clear();
        // Two different entries make a skipped first one visible as "b". The run of 0.5 s is
        // shorter than the 1 s clip, so exactly one start is expected.
        bgm->m_bgms[1].m_bgmLevels = {BgmLevelData("a", 1, false, 0), BgmLevelData("b", 1, false, 0)};
        system->OnChangeScene(1);
        Run(0.5f, 0.05f);
        EXPECT_EQ(audio.started, (std::vector<std::string>{"a"}));
        EXPECT_FLOAT_EQ(audio.Heard(), kSourceVolume);
        // A fresh manager for the next case.
        bgm->Stop();
        // Without this the next case could ask for the index that is already current, which
        // changes nothing. The resize drops the playlist that a case may have added, and the
        // player is made active because a stopped one is free.
        bgm->m_bgmIndex = -1;
        bgm->m_bgms.resize(2);
        player->gameObject()->SetActive(true);
    }
}

TEST_F(BgmTest, TheSameIndexOrOneWithoutAPlaylistChangesNothing) {
    system->OnChangeScene(0);
    Run(0.5f, 0.05f);
    ASSERT_EQ(audio.started, (std::vector<std::string>{"a"}));
    // Index 0 is the current one, 2 and 7 lie past the two playlists of the fixture, and -1 lies
    // below them. A fade state of NONE shows that no fade-out towards another track was begun.
    for (int index : {0, 2, 7, -1}) {
        system->OnChangeScene(index);
        EXPECT_EQ(player->m_fadeState, AudioFadeType::NONE) << index;
        EXPECT_EQ(bgm->m_bgmIndex, 0) << index;
    }
    // This brings the total to 0.8 s, still inside the 1 s clip, so "b" is not due and a second
    // start could only come from the rejected changes.
    Run(0.3f, 0.05f);
    EXPECT_EQ(audio.started, (std::vector<std::string>{"a"}));
    EXPECT_FLOAT_EQ(audio.Heard(), kSourceVolume);
}

TEST_F(BgmTest, ASwitchFadesTheHeardTrackOutAtOnePerSecondBeforeTheNextStarts) {
    // A 10 s clip cannot end by itself during the fade, so the next start must come from the
    // switch.
    bgm->m_bgms[0].m_bgmLevels = {BgmLevelData("longA", 1, false, 0)};
    bgm->SetVolume(1);  // a fade-out at 1 per second from full volume
    system->OnChangeScene(0);
    Run(0.5f, 0.05f);
    ASSERT_EQ(audio.started, (std::vector<std::string>{"longA"}));

    system->OnChangeScene(1);
    Run(0.5f, 0.05f);
    // Ten frames of 0.05 s at 1 per second take the volume from 1 to 0.5, while the old track is
    // still the one loaded.
    EXPECT_NEAR(player->Volume(), 0.5f, 1e-3f);
    EXPECT_EQ(player->GetAudioName(), "longA");
    int frames = 0;
    // The frame limit ends the loop if the new track never starts. The volume is read before each
    // frame because the update that starts the new track also changes it.
    while (audio.started.size() < 2 && frames < 100) {
        const float before = player->Volume();
        Frame(0.05f);
        ++frames;
        if (audio.started.size() == 2) {
            EXPECT_EQ(before, 0.0f) << "the new track waits for silence";
        }
    }
    EXPECT_EQ(audio.started.back(), "c");
    // Ten more frames bring 0.5 down to 0 and one more starts the track: 0.5 + 11 * 0.05 = 1.05 s.
    // The tolerance allows one frame either way for rounding.
    EXPECT_NEAR(0.5f + static_cast<float>(frames) * 0.05f, 1.05f, 0.06f);
    EXPECT_TRUE(player->IsPlaying()) << "started in the update that ended the fade";
    EXPECT_EQ(audio.Heard(), 1.0f) << "a track without fade-in is heard at the player's level";
}

TEST_F(BgmTest, AnEntryWaitsItsDelayAndFadesInWhenAskedTo) {
    bgm->m_bgms[1].m_bgmLevels = {BgmLevelData("c", 1, true, 0.5f)};  // fade in, 0.5 s delay
    bgm->SetVolume(0.8f);
    system->OnChangeScene(1);
    // Steps of 0.125 s are exact in binary, so the sums here can be compared with equality. Four
    // of them reach the 0.5 s delay without a start; the fifth starts the track, silent because it
    // fades in.
    Run(0.5f, 0.125f);
    EXPECT_TRUE(audio.started.empty());
    Frame(0.125f);
    ASSERT_EQ(audio.started, (std::vector<std::string>{"c"}));
    EXPECT_EQ(audio.Heard(), 0.0f);
    Run(0.5f, 0.125f);
    EXPECT_EQ(player->Volume(), 0.5f);
    EXPECT_EQ(audio.Heard(), 0.5f);
    // Three more steps go 0.625, 0.75, 0.875, past the level of 0.8. The following update ends the
    // fade and brings the player and the manager to the same volume.
    Run(0.375f, 0.125f);
    EXPECT_EQ(player->Volume(), 0.875f) << "the last step may pass the level";
    Frame(0.125f);
    EXPECT_EQ(player->m_fadeState, AudioFadeType::NONE);
    EXPECT_EQ(bgm->Volume(), player->Volume());
}

TEST_F(BgmTest, StopMutesUntilASceneChangeToAnotherIndex) {
    system->OnChangeScene(0);
    Run(0.3f, 0.05f);
    bgm->Stop();
    EXPECT_TRUE(player->IsFree());
    Run(3.0f, 0.05f);
    EXPECT_EQ(audio.started, (std::vector<std::string>{"a"}));
    system->OnChangeScene(0);
    Run(1.0f, 0.05f);
    EXPECT_EQ(audio.started.size(), 1u) << "the same index keeps it muted";

    // The playlist gets two different entries, so that a manager moving on by one before it plays
    // would show up as "b".
    bgm->m_bgms[1].m_bgmLevels = {BgmLevelData("c", 1, false, 0), BgmLevelData("b", 1, false, 0)};
    system->OnChangeScene(1);
    Run(0.5f, 0.05f);
    EXPECT_EQ(audio.started.back(), "c") << "the first entry, not the second";
    EXPECT_FLOAT_EQ(audio.Heard(), kSourceVolume);
    EXPECT_FALSE(bgm->m_isMute);
}

// The audio system as a template describes it: references to players inside
// the copied tree, records of playlists and sound requests.
TEST_F(AudioTest, TheAudioSystemIsBuiltFromSceneData) {
    TemplateAsset tmpl;
    tmpl.path = "Test/AudioSystem";
    tmpl.file = "AudioSystem.json";
    // A reference such as "@p1/CSound" means the CSound on the node whose id is p1, looked up
    // within the copied tree. That is why the second player is checked below to sit on P1 and to
    // use P1's own audio source.
    tmpl.root = *JsonText::Parse(R"({
      "name": "AudioSystem",
      "components": [{"type": "AudioSystem"}],
      "children": [
        {"id": "sfx", "name": "Sfx",
         "components": [{"type": "SfxManager", "m_path": "Audio/Sfx",
                         "m_sources": ["@p0/CSound", "@p1/CSound"]}],
         "children": [
           {"id": "p0", "name": "P0", "components": [{"type": "AudioSource"}, {"type": "CSound", "m_audioSource": "@p0/AudioSource"}]},
           {"id": "p1", "name": "P1", "components": [{"type": "AudioSource"}, {"type": "CSound", "m_audioSource": "@p1/AudioSource"}]}
         ]},
        {"id": "bgm", "name": "Bgm",
         "components": [{"type": "BgmManager", "m_path": "Audio/Music", "m_sourceSound": "@m/CSound",
                         "m_bgms": [{"m_bgmLevels": [{"m_name": "bg_kids_menu", "m_loopCount": 1,
                                                      "m_isFadeOnStart": true, "m_fadeSpeed": 0.25}]}]}],
         "children": [
           {"id": "m", "name": "M", "components": [{"type": "AudioSource"}, {"type": "CSound", "m_audioSource": "@m/AudioSource"}]}
         ]}
      ]
    })");
    GameObject* root = runtime.Instantiate(tmpl);
    ASSERT_NE(root, nullptr);
    auto* built = root->GetComponent<AudioSystem>();
    ASSERT_NE(built, nullptr);
    // The managers are looked up after InitSystem, since that call is what gathers them.
    built->InitSystem();
    auto* sfx = built->GetManager<SfxManager>();
    auto* music = built->GetManager<BgmManager>();
    ASSERT_NE(sfx, nullptr);
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(sfx->m_sources.size(), 2u);
    EXPECT_EQ(sfx->m_sources[1]->gameObject()->name(), "P1");
    EXPECT_EQ(sfx->m_sources[1]->m_audioSource->gameObject()->name(), "P1");
    ASSERT_EQ(music->m_bgms.size(), 1u);
    EXPECT_EQ(music->m_bgms[0].m_bgmLevels[0].m_fadeSpeed, 0.25f);
    EXPECT_TRUE(music->m_bgms[0].m_bgmLevels[0].m_isFadeOnStart);

    sfx->PlaySoundByName("pop");
    built->OnChangeScene(0);
    // Stepped by hand because Frame updates the fixture's own system, not the one built from the
    // template. The output's clock is shared by both.
    for (int i = 0; i < 10; ++i) {
        built->UpdateSystem(0.05f);
        audio.Advance(0.05f);
    }
    EXPECT_EQ(audio.Starts("pop"), 1);
    EXPECT_EQ(audio.Starts("bg_kids_menu"), 1);

    // A bound call in scene data reaches the effects manager by name.
    const MethodInfo* m = registry.FindMethod("SfxManager", "PlaySound");
    ASSERT_NE(m, nullptr);
    m->invoke(sfx, std::string("pickcolor"));
    built->UpdateSystem(0.05f);
    EXPECT_EQ(audio.Starts("pickcolor"), 1);
}

}  // namespace
}  // namespace audiotest
