// The effects manager and its players on a simulated sound clock: the pool,
// loop counts, delays, fades, stopping by name, callbacks and the two
// volume classes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "audio/ClipLibrary.h"
#include "platform/Log.h"

namespace audiotest {
namespace {

// Plays sounds through the effects manager on a simulated output and checks it from two sides: how
// many pooled players are not free, and how many voices of a clip the output has logged as
// started. Most tests build a manager with a pool and clips, initialise the system, send play or
// stop requests and then move time by frames. That order matters: a request takes its player at
// once, but its start is looked for only after a frame has run. Players are handed out in pool
// order, so a test can reach a given sound by its index in m_sources.
int BusyPlayers(const SfxManager* sfx) {
    int n = 0;
    for (const auto& p : sfx->m_sources) n += !p->IsFree();
    return n;
}

TEST_F(AudioTest, InitGathersManagersInOrderLoadsTheFolderAndFreesThePlayers) {
    // No clips are handed in, so the ones found in the table later have come from the folder. The
    // manager keeps the fixture's default path, Audio/Sfx, which is the folder counted on disk
    // below.
    SfxManager* sfx = MakeSfx(3, {});
    // The music manager sits two levels below the system under a parent that is switched off, so
    // gathering has to search the whole subtree and not just the active children.
    GameObject* hidden = Make("Hidden", system->gameObject());
    hidden->SetActive(false);
    GameObject* musicObj = Make("Music", hidden);
    auto* bgm = musicObj->AddComponent<BgmManager>();
    bgm->m_path = "Audio/Music";

    system->InitSystem();
    ASSERT_EQ(system->m_audioManagers.size(), 2u);
    EXPECT_EQ(system->GetManager<SfxManager>(), sfx);
    EXPECT_EQ(system->GetManager<BgmManager>(), bgm) << "inactive managers are gathered too";
    EXPECT_EQ(BusyPlayers(sfx), 0);

    // The count matches only while no two sound files share a base name: pop.mp3 beside pop.wav
    // would be two files but one entry, since the table is keyed by clip name.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::string(PF_ASSETS_DIR) + "/resources/Audio/Sfx"))
        files += e.path().extension() == ".mp3" || e.path().extension() == ".wav";
    EXPECT_EQ(static_cast<int>(sfx->m_audioClips.size()), files);
    for (const char* name : {"pop", "pickcolor", "colorpageselect", "levelpageselect", "levelselect"})
        EXPECT_TRUE(sfx->m_audioClips.count(name)) << name;
    EXPECT_TRUE(bgm->m_audioClips.count("bg_kids_menu"));
    EXPECT_TRUE(bgm->m_audioClips.count("bg_kids_gameplay"));

    // The real clips play and end on the clock.
    sfx->PlaySound("pop", 1, 0, false);
    Frame(0.02f);
    EXPECT_TRUE(sfx->IsSoundPlaying("pop"));
    // The length comes from the loaded clip, so replacing the recording does not break the test.
    // The extra 0.1 s is five frames of slack for the player to notice the end and free itself.
    Run(sfx->m_audioClips["pop"]->length() + 0.1f, 0.02f);
    EXPECT_FALSE(sfx->IsSoundPlaying("pop"));
    EXPECT_EQ(BusyPlayers(sfx), 0);

    auto* lonely = Make("Lonely")->AddComponent<AudioSystem>();
    lonely->InitSystem();
    EXPECT_EQ(lonely->GetManager<SfxManager>(), nullptr);
}

TEST(ClipLibrary, TheFirstClipOfANameIsKeptAndTheSecondLogged) {
    LogCapture log;
    ClipTable table;
    auto first = MakeClip("pop", 0.1f), second = MakeClip("pop", 0.2f), other = MakeClip("drum", 0.1f);
    AddClips(table, {first, second, other}, "music Bgm");
    ASSERT_EQ(table.size(), 2u);
    // Shared pointers compare by address, so this tells the two clips apart although they have the
    // same name.
    EXPECT_EQ(table["pop"], first);
    EXPECT_TRUE(log.Contains("two clips named pop"));

    LoadClips(table, "Audio/NoSuchFolder", "sound effects Sfx");
    EXPECT_TRUE(log.Contains("Audio/NoSuchFolder"));
}

TEST_F(AudioTest, APoolOfFourPlaysFourRequestsAndDropsTheFifth) {
    SfxManager* sfx = MakeSfx(4, {MakeClip("tick", 0.5f)});
    system->InitSystem();
    sfx->PlaySound("nope", 1, 0, false);
    EXPECT_EQ(BusyPlayers(sfx), 0) << "an unknown name takes no player";

    // No time passes between the requests, so no player can come free in between: four take the
    // whole pool and the fifth finds nobody.
    for (int i = 0; i < 5; ++i) sfx->PlaySound("tick", 1, 0, false);
    EXPECT_EQ(BusyPlayers(sfx), 4);
    EXPECT_EQ(sfx->GetAvailableSound(), nullptr);
    Frame(0.1f);
    EXPECT_EQ(audio.Starts("tick"), 4);
    EXPECT_TRUE(sfx->IsSoundPlaying("tick"));

    Run(0.6f, 0.1f);  // the clips have played their length
    EXPECT_FALSE(sfx->IsSoundPlaying("tick"));
    EXPECT_EQ(BusyPlayers(sfx), 0);
    sfx->PlaySound("tick", 1, 0, false);
    Frame(0.1f);
    // The log was not cleared, so 5 is the earlier four plus this one. A fifth request kept
    // waiting instead of dropped would make it 6.
    EXPECT_EQ(audio.Starts("tick"), 5);
}

TEST_F(AudioTest, LoopCountsOfAnSfxDataPlayOnceThriceOrUntilStopped) {
    struct Case {
        int loopCount;
        int plays;  // -1: still repeating
    };
    // The loop count in SfxData is the number of repeats after the first play, so 0 gives one play
    // and 2 gives three, while -1 repeats until stopped. The log belongs to the fixture and is
    // cleared for each case.
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{-1, -1}}) {
        audio.started.clear();
        SfxManager* sfx = MakeSfx(1, {MakeClip("tick", 0.5f)});
        system->InitSystem();
        SfxData d("tick");
        d.m_loopCount = c.loopCount;
        sfx->PlaySound(d);
        // Three plays of 0.5 s need 1.5 s, so 5 s would also reveal one play too many. An endless
        // loop fits at most about ten plays in that time; asking for 8 leaves room for frames lost
        // between repeats.
        Run(5.0f, 0.05f);
        if (c.plays >= 0) {
            EXPECT_EQ(audio.Starts("tick"), c.plays) << "loop count " << c.loopCount;
            EXPECT_EQ(BusyPlayers(sfx), 0);
        } else {
            EXPECT_GE(audio.Starts("tick"), 8);
            EXPECT_EQ(BusyPlayers(sfx), 1);
            sfx->StopAudioByName("tick", false, 1);
            EXPECT_EQ(BusyPlayers(sfx), 0);
            const int before = audio.Starts("tick");
            Run(2.0f, 0.05f);
            EXPECT_EQ(audio.Starts("tick"), before);
        }
        // The old manager has to be gone before the next round, because InitSystem gathers the
        // managers under the same system again. The step of zero gives the runtime a turn without
        // passing time.
        runtime.Destroy(sfx->gameObject());
        runtime.Step(0);
    }
}

TEST_F(AudioTest, ADelayKeepsThePlayerBusyAndStartsItOnceTheTimeHasPassed) {
    SfxManager* sfx = MakeSfx(2, {MakeClip("tick", 0.5f)});
    system->InitSystem();
    SfxData d("tick");
    d.m_delay = 1.0f;
    sfx->PlaySound(d);
    EXPECT_EQ(BusyPlayers(sfx), 1) << "busy at once";
    // A step of 0.25 has no rounding error, so the fourth frame brings the total to exactly 1.0 s.
    // Even then no start is logged; it comes with the frame after the delay has been used up.
    for (int i = 1; i <= 4; ++i) {
        Frame(0.25f);
        EXPECT_EQ(audio.Starts("tick"), 0) << "after " << static_cast<float>(i) * 0.25f << " s";
    }
    Frame(0.25f);
    EXPECT_EQ(audio.Starts("tick"), 1);
}

TEST_F(AudioTest, FadeInRisesAtHalfAVolumePerSecondToThePlayersLevel) {
    SfxManager* sfx = MakeSfx(1, {MakeClip("long", 10)});
    system->InitSystem();
    SfxData d("long");
    d.m_isFadeOnPlay = true;
    sfx->PlaySound(d);
    CSound* p = sfx->m_sources[0].get();
    Frame(0.1f);
    ASSERT_TRUE(p->IsPlaying());
    EXPECT_EQ(p->Volume(), 0.0f);
    int frames = 0;
    // The frame limit ends the loop if the fade gets stuck, so the test fails instead of hanging.
    while (p->Volume() < 1.0f && frames < 100) {
        Frame(0.1f);
        ++frames;
    }
    // From 0 to 1 at 0.5 per second takes 2 s, or 20 frames of 0.1 s; the tolerance allows one
    // frame either way.
    EXPECT_NEAR(static_cast<float>(frames) * 0.1f, 2.0f, 0.11f);
    Frame(0.1f);
    EXPECT_EQ(p->m_fadeState, AudioFadeType::NONE);
    EXPECT_EQ(p->Volume(), 1.0f);

    // With the effects volume at 0 the fade ends at once and stays silent.
    sfx->StopAllAudio();
    sfx->SetVolume(0);
    sfx->PlaySound(d);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(p->m_fadeState, AudioFadeType::NONE);
    Run(1.0f, 0.1f);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(p->Volume(), 0.0f);
}

TEST_F(AudioTest, StoppingByNameStopsEveryPlayerOfThatClipAtOnceOrAfterAFade) {
    SfxManager* sfx = MakeSfx(4, {MakeClip("long", 10), MakeClip("other", 10)});
    system->InitSystem();
    sfx->PlaySound("long", 1, 0, false);
    sfx->PlaySound("long", 1, 0, false);
    sfx->PlaySound("other", 1, 0, false);
    Frame(0.1f);
    ASSERT_EQ(BusyPlayers(sfx), 3);

    sfx->StopAudioByName("long", false, 1);
    EXPECT_EQ(BusyPlayers(sfx), 1);
    EXPECT_FALSE(sfx->IsSoundPlaying("long"));
    EXPECT_TRUE(sfx->IsSoundPlaying("other"));

    // The third request went to the third player; the name check guards that assumption before the
    // fade is measured on it.
    CSound* other = sfx->m_sources[2].get();
    ASSERT_EQ(other->GetAudioName(), "other");
    sfx->StopAudioByName("other", true, 2);  // 2 volume per second
    // 0.3 s at 2 per second takes 0.6 off the full volume, leaving 0.4. The player stays busy
    // while it fades, so no other request can take it.
    Run(0.3f, 0.1f);
    EXPECT_NEAR(other->Volume(), 0.4f, 1e-4f);
    EXPECT_FALSE(other->IsFree());
    Run(0.5f, 0.1f);
    EXPECT_TRUE(other->IsFree()) << "reset once the fade reached silence";
    EXPECT_EQ(other->Volume(), 1.0f) << "a freed player returns to its level";
}

TEST_F(AudioTest, UniqueRequestsWaitForTheClipAndStopRequestsPlayNothing) {
    SfxManager* sfx = MakeSfx(4, {MakeClip("tick", 0.5f)});
    system->InitSystem();
    SfxData unique("tick");
    unique.m_shouldUnique = true;
    sfx->PlaySound(std::vector<SfxData>{unique, SfxData("")});
    Frame(0.1f);
    // Only 0.1 s of the 0.5 s clip has played, so this request finds it still sounding: it adds no
    // start and takes no player, though three are free.
    sfx->PlaySound(unique);
    Frame(0.1f);
    EXPECT_EQ(audio.Starts("tick"), 1);
    EXPECT_EQ(BusyPlayers(sfx), 1);

    SfxData stop("tick");
    stop.m_shouldStop = true;
    // With m_shouldStop set, PlaySound acts as a stop for that name. The player is free before any
    // frame runs, and the frame after shows that nothing was started as well.
    sfx->PlaySound(stop);
    EXPECT_EQ(BusyPlayers(sfx), 0);
    Frame(0.1f);
    EXPECT_EQ(audio.Starts("tick"), 1);
}

TEST_F(AudioTest, AStartTakesTheVolumeOfItsClipsClass) {
    struct Case {
        float sfxVolume;
        float musicVolume;
        const char* clip;
        float heard;
    };
    // The clip's name picks its class: the two names given to SetBGMName follow the music volume,
    // other clips the effects volume. The last row uses 0.5 and 0.25 so that multiplying the two,
    // which gives 0.125, would show up.
    const Case cases[] = {
        {1, 0, "bg_kids_menu", 0},  // music off: the next music starts silent
        {0, 1, "bg_kids_menu", 1},  // effects off: music is still heard
        {1, 0, "tick", 1},          // effects on while music is off
        {0, 1, "tick", 0},         {0.5f, 0.25f, "bg_kids_gameplay", 0.25f},
    };
    // Names set before the volumes (a toggle during the run) or after them
    // (the app's start order): the order must not matter.
    for (const bool namesFirst : {true, false}) {
        for (const auto& c : cases) {
            SfxManager* sfx =
                MakeSfx(1, {MakeClip("tick", 10), MakeClip("bg_kids_menu", 10), MakeClip("bg_kids_gameplay", 10)});
            system->InitSystem();
            if (namesFirst) sfx->SetBGMName("bg_kids_menu", "bg_kids_gameplay");
            sfx->SetVolume(c.sfxVolume);
            sfx->SetBGMVolume(c.musicVolume);
            if (!namesFirst) sfx->SetBGMName("bg_kids_menu", "bg_kids_gameplay");
            sfx->PlaySound(c.clip, -1, 0, false);
            Frame(0.1f);
            CSound* p = sfx->m_sources[0].get();
            EXPECT_TRUE(p->IsPlaying()) << c.clip;
            EXPECT_EQ(p->Volume(), c.heard) << c.clip << " with effects " << c.sfxVolume << ", music " << c.musicVolume
                                            << (namesFirst ? ", names first" : ", names last");
            runtime.Destroy(sfx->gameObject());
            runtime.Step(0);
        }
    }
}

TEST_F(AudioTest, VolumeChangesReachOnlyThePlayersOfTheirClass) {
    SfxManager* sfx = MakeSfx(3, {MakeClip("tick", 10), MakeClip("bg_kids_menu", 10)});
    system->InitSystem();
    sfx->SetBGMName("bg_kids_menu", "bg_kids_gameplay");
    sfx->PlaySound("bg_kids_menu", -1, 0, false);
    sfx->PlaySound("tick", 1, 0, false);
    Frame(0.1f);
    CSound* music = sfx->m_sources[0].get();
    CSound* effect = sfx->m_sources[1].get();

    // No frame runs between a setter and its checks, so a new volume has to reach players that are
    // already sounding at once, not at their next start.
    sfx->SetBGMVolume(0);
    EXPECT_EQ(music->Volume(), 0.0f);
    EXPECT_EQ(effect->Volume(), 1.0f);
    sfx->SetVolume(0.6f);
    EXPECT_FLOAT_EQ(effect->Volume(), 0.6f);
    EXPECT_EQ(music->Volume(), 0.0f);
    EXPECT_EQ(sfx->BGMVolume(), 0.0f);
    EXPECT_FLOAT_EQ(sfx->Volume(), 0.6f);
    Run(1.0f, 0.1f);
    EXPECT_TRUE(music->IsPlaying()) << "silent, not stopped";
}

TEST_F(AudioTest, TheStopCallbackRunsOnceWhenAPlayerEndsByItself) {
    SfxManager* sfx = MakeSfx(2, {MakeClip("tick", 0.3f)});
    system->InitSystem();
    int ended = 0, stoppedEarly = 0;
    // The count here is the total number of plays, so 1 means once, whereas SfxData uses 0 for
    // that. At 0.4 s the 0.3 s clip is in its second play.
    sfx->PlaySound("tick", 2, 0, false, [&] { ++ended; });
    Run(0.4f, 0.1f);
    EXPECT_EQ(ended, 0) << "not after the first of two plays";
    Run(1.0f, 0.1f);
    EXPECT_EQ(ended, 1);

    sfx->PlaySound("tick", 1, 0, false, [&] { ++stoppedEarly; });
    Frame(0.1f);
    sfx->StopAllAudio();
    Run(1.0f, 0.1f);
    EXPECT_EQ(stoppedEarly, 0) << "a reset drops the callback";

    // A later play without a callback keeps the stored one.
    CSound* p = sfx->GetAvailableSound();
    auto clip = sfx->m_audioClips["tick"];
    int kept = 0;
    p->PlaySound(clip, 1, false, 0, 0.5f, [&] { ++kept; });
    // Sent to the same player before any frame has run. The callback stored by the first call
    // survives and runs once, not once per call.
    p->PlaySound(clip, 1, false, 0, 0.5f);
    Run(1.0f, 0.1f);
    EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace audiotest
