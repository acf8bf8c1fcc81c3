// Logic components through the frame loop: the selection strip, the picture
// table and the recorders and trackers over the record stores.
#include <gtest/gtest.h>

#include "core/GamePersisters.h"
#include "core/ImageExtensions.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "pretend/PtdTouchFixture.h"
#include "pretend/logic/PtdArrayable.h"
#include "pretend/logic/PtdSelection.h"
#include "pretend/objects/PtdPersister.h"
#include "pretend/objects/SaveKeys.h"
#include "support/SceneQueries.h"

namespace ptdtest {
namespace {

using namespace Quorvin::Pretend;

class PtdLogicTest : public PtdTouchFixture {
protected:
    void Start() {
        Launch("PtdLogic.json");
        Heard();
    }
    PtdPersister* Persister() const {
        for (const auto& root : m_runtime->PersistentScene()->roots())
            if (platform::GameObject* g = pftest::FindIn(root.get(), "PtdPersister")) return g->GetComponent<PtdPersister>();
        return nullptr;
    }
    Quorvin::Serialization::GamePersisters* Persisters() const {
        PtdPersister* p = Persister();
        platform::GameObject* holder = p ? p->gameObject()->parent() : nullptr;
        return holder ? holder->GetComponent<Quorvin::Serialization::GamePersisters>() : nullptr;
    }
    void SendAs(const std::string& sender, const std::string& eventId) {
        Comp<PtdTestRecorder>("Ear")->BroadcastEvent(BaseSenderEv(sender, eventId));
        Frames(1);
    }
    std::string Shown(const std::string& imageName) const {
        platform::GameObject* g = pftest::Find(*m_runtime, imageName);
        auto* img = g ? g->GetComponent<platform::Image>() : nullptr;
        return img && img->sprite ? img->sprite->name : "";
    }
    // Lays the strip's items out in a row 150 units apart from x = -450,
    // as a layout would, and returns their names in row order.
    Strings LayOutStrip() {
        Strings names;
        float x = -450;
        for (int i = 0; i < 10; ++i) {
            const std::string name = i == 0 ? "Item" : "Item" + std::to_string(i);
            platform::GameObject* g = pftest::Find(*m_runtime, name);
            if (!g) break;
            g->transform()->SetAnchoredPosition({x, 0});
            x += 150;
            names.push_back(Shown(name));
        }
        return names;
    }
    // The screen point of a local point of the strip (half-size canvas).
    Vector2 StripPoint(Vector2 local) {
        Vector2 c = Centre("Strip");
        return c + local * 0.5f;
    }
};

TEST_F(PtdLogicTest, SelectionMakesAnItemPerPictureAndSendsTheTappedOne) {
    Start();
    auto* sel = Comp<PtdSelection>("Strip");
    ASSERT_NE(sel, nullptr);
    ASSERT_EQ(sel->Items().size(), 10u);
    const Strings names = LayOutStrip();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[0], "balloon");
    // Each item fits its 256 x 256 picture into 100 units and ignores touches.
    platform::GameObject* second = pftest::Find(*m_runtime, "Item1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform()->parent(), sel->transform());
    EXPECT_FLOAT_EQ(second->transform()->sizeDelta().x, 100);
    EXPECT_FALSE(second->GetComponent<platform::Image>()->raycastTarget);

    struct Case {
        Vector2 local;
        std::string picked;
    };
    const Case cases[] = {
        {{-450, 0}, names[0]},       // on the first item
        {{-300 + 70, 0}, names[1]},  // 70 from the second, 80 from the third
        {{-375, 0}, names[0]},       // halfway between two: the first met wins
        {{-450, 199}, names[0]},     // just within reach
    };
    for (const Case& c : cases) {
        Tap(StripPoint(c.local));
        EXPECT_EQ(Heard(), (Strings{c.picked, "picked_saved"})) << c.local.x << "," << c.local.y;
    }
    // 250 units from every item: nothing is picked.
    Tap(StripPoint({-450, -250}));
    Tap(StripPoint({900, 0}));
    EXPECT_TRUE(Heard().empty());
}

TEST_F(PtdLogicTest, ADragScrollsTheSelectionStripWithinItsLimitsAndPicksNothing) {
    Start();
    LayOutStrip();
    ExpectDragsScrollTheStripWithinItsLimits("Strip");
}

TEST_F(PtdLogicTest, ASelectionStripIsLaidOutByAStackableOnItsObject) {
    Start();
    auto* row = Comp<PtdSelection>("Row");
    ASSERT_EQ(row->Items().size(), 8u);
    Frames(2);
    platform::RectTransform* strip = row->transform();
    ASSERT_EQ(strip->childCount(), 8);
    for (int i = 0; i < 8; ++i) {
        platform::RectTransform* item = strip->GetChild(i);
        const float w = item->size().x;
        EXPECT_GT(w, 0);
        EXPECT_NEAR(item->anchoredPosition().x, -400 + static_cast<float>(i) * (w + 10), 0.01) << i;
    }
}

TEST_F(PtdLogicTest, ArrayableShowsTheNamedPictureAndSavesKeyAndValue) {
    Start();
    auto* table = Comp<PtdArrayable>("Table");
    ASSERT_NE(table, nullptr);
    // At start: the default key and value, without resizing or fading.
    EXPECT_EQ(Shown("TableImage"), "sun");
    platform::Image* img = table->m_target.get();
    EXPECT_FLOAT_EQ(img->transform()->sizeDelta().x, 100);
    EXPECT_FLOAT_EQ(Quorvin::ImageExtensions::Alpha(img), 0.8f);

    SendAs("value", "b");
    EXPECT_EQ(Shown("TableImage"), "rainbow");
    EXPECT_FLOAT_EQ(img->transform()->sizeDelta().x, 200);  // 256 native, at most 200
    EXPECT_FLOAT_EQ(Quorvin::ImageExtensions::Alpha(img), 0.5f);
    SendAs("key", "sea");
    EXPECT_EQ(Shown("TableImage"), "car");
    // A key not in the table keeps the picture but is saved.
    SendAs("key", "moon");
    EXPECT_EQ(Shown("TableImage"), "car");
    EXPECT_EQ(table->Key(), "moon");
    SaveObjectData& rec = table->Owner()->ObjectData();
    std::string saved;
    EXPECT_TRUE(rec.TryGetString(std::string(SaveKeys::ArrayableKey) + table->ComponentId(), saved));
    EXPECT_EQ(saved, "moon");
    EXPECT_TRUE(rec.TryGetString(std::string(SaveKeys::ArrayableValue) + table->ComponentId(), saved));
    EXPECT_EQ(saved, "b");
}

TEST_F(PtdLogicTest, ArrayableSelectionListChoosesTheKeyAndIsRestoredOnTheNextVisit) {
    Start();
    auto* table = Comp<PtdArrayable>("Table");
    SendAs("ear", "next_key");
    EXPECT_EQ(table->Key(), "sea");
    EXPECT_EQ(Shown("TableImage"), "fish");
    // Next visit of the scene, same run: key and list selection come back.
    Controller()->ToScene(m_scene);
    Frames(2);
    table = Comp<PtdArrayable>("Table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Key(), "sea");
    EXPECT_EQ(Shown("TableImage"), "fish");
    EXPECT_EQ(table->m_selectKeyEvs[0].GetSelected(), "sea");
    SendAs("ear", "prev_key");
    EXPECT_EQ(table->Key(), "sky");
}

TEST_F(PtdLogicTest, ArrayableAnimatesTheKeysPicturesAndStopsWhenTheKeyChanges) {
    Start();
    auto* table = Comp<PtdArrayable>("Table");
    SendAs("ear", "anim");  // sky: sun, rainbow, star (the duplicate "a" kept as a frame)
    EXPECT_TRUE(table->IsAnimating());
    Strings frames{Shown("TableImage")};
    for (int i = 0; i < 120 && table->IsAnimating(); ++i) {
        Frames(1);
        if (Shown("TableImage") != frames.back()) frames.push_back(Shown("TableImage"));
    }
    EXPECT_FALSE(table->IsAnimating());
    EXPECT_EQ(frames, (Strings{"sun", "rainbow", "star"}));

    // A key change mid-animation ends it; a key without pictures cannot animate.
    SendAs("ear", "anim");
    SendAs("key", "empty");
    EXPECT_FALSE(table->IsAnimating());
    SendAs("ear", "anim");
    EXPECT_FALSE(table->IsAnimating());
    Frames(60);
}

TEST_F(PtdLogicTest, ArrayableSavedSelectionIndexOutsideItsListsIsIgnored) {
    Start();
    auto* table = Comp<PtdArrayable>("Table");
    SaveObjectData& rec = table->Owner()->ObjectData();
    rec.InsertPair(KVData(std::string(SaveKeys::ArrayableKey) + table->ComponentId(), "sea"));
    rec.InsertPair(KVData(std::string(SaveKeys::ArrayableSelectKey) + table->ComponentId(), 7));
    std::vector<std::string> errors;
    auto sink = platform::Log::SetSink([&](platform::LogLevel l, const std::string& line) {
        if (l == platform::LogLevel::Error) errors.push_back(line);
    });
    table->OnLoaded();
    platform::Log::SetSink(sink);
    EXPECT_EQ(table->Key(), "sea");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("outside"), std::string::npos);
}

TEST_F(PtdLogicTest, RecordsCountAndRememberAcrossScenesAndTrackersFire) {
    Start();
    PtdPersister* p = Persister();
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 3; ++i) SendAs("ear", "tick");
    int n = 0;
    EXPECT_TRUE(p->GetRecord().TryGetInt("ticks", n));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(p->GetRecord().TryGetInt("ticks2", n));
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(p->GetTemp().TryGetInt("ticks_tmp", n));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Heard(), (Strings{"tick", "counted", "tick", "counted", "tick", "counted"}));
    SendAs("ear", "nothing");  // an entry without record ids sends nothing
    EXPECT_EQ(Heard(), Strings{"nothing"});

    // A pick is kept in the temporary store.
    LayOutStrip();
    Tap(StripPoint({-450, 0}));
    EXPECT_EQ(Heard(), (Strings{"balloon", "picked_saved"}));
    std::string bg;
    EXPECT_TRUE(p->GetTemp().TryGetString("selectedbg", bg));
    EXPECT_EQ(bg, "balloon");

    // The next scene reads them at its start: the one-time goal fires once,
    // the repeatable one at every start.
    Controller()->ToScene(m_scene);
    Frames(2);
    Strings heard = Heard();
    EXPECT_EQ(heard, (Strings{"goal_once", "goal_again", "balloon"}));
    SendAs("ear", "check");
    EXPECT_EQ(Heard(), (Strings{"check", "goal_again"}));
    SendAs("ear", "check_bg");
    EXPECT_EQ(Heard(), (Strings{"check_bg", "balloon"}));

    // A restart of the app (the persisters save as the app ends): the saved
    // count and the one-time mark survive, the temporary store is empty.
    ASSERT_TRUE(Persisters()->SaveAll());
    Launch("PtdLogic.json");
    EXPECT_TRUE(Heard().empty());
    p = Persister();
    EXPECT_TRUE(p->GetRecord().TryGetInt("ticks", n));
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(p->GetTemp().TryGetString("selectedbg", bg));
    EXPECT_FALSE(p->GetTemp().TryGetInt("ticks_tmp", n));
}

}  // namespace
}  // namespace ptdtest
