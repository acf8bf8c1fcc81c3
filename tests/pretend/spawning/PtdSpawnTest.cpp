// Spawning and layouts through the frame loop: the copy stock of the
// cloneable with undo, sizing of shown copies, and the aligned and stacked
// child layouts re-laying on add and remove.
#include <gtest/gtest.h>

#include "pretend/PtdTouchFixture.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "pretend/spawning/CopyStock.h"
#include "pretend/spawning/PtdCloneable.h"
#include "pretend/spawning/PtdPoolable.h"
#include "pretend/objects/SaveKeys.h"
#include "pretend/spawning/PtdStackCloner.h"
#include "pretend/spawning/PtdTapCloneableCore.h"
#include "support/SceneQueries.h"

namespace ptdtest {
namespace {

using namespace Quorvin::Pretend;

class PtdSpawnTest : public PtdTouchFixture {
protected:
    void Start() {
        Launch("PtdSpawn.json");
        Heard();
    }
    void SendAs(const std::string& sender, const std::string& eventId) {
        Comp<PtdTestRecorder>("Ear")->BroadcastEvent(BaseSenderEv(sender, eventId));
        Frames(1);
    }
    platform::RectTransform* Named(const std::string& name) const {
        platform::GameObject* g = pftest::Find(*m_runtime, name);
        return g ? g->transform() : nullptr;
    }
};

TEST_F(PtdSpawnTest, CloneableShowsItsStockAndUndoesTheLastCopies) {
    Start();
    auto* cloner = Comp<PtdCloneable>("Cloner");
    EXPECT_EQ(cloner->FreeCount(), 3u);
    EXPECT_EQ(Named("Copy1")->parent(), Named("CloneArea"));
    EXPECT_FALSE(Named("Copy")->gameObject()->activeSelf());
    const char* pictures[] = {"star", "car", "no_such_picture", "sun"};
    for (const char* p : pictures) SendAs("put", p);
    // Three copies and then nothing; the clone event still counts as handled.
    EXPECT_EQ(Heard(), (Strings{"star", "cloned", "car", "cloned", "no_such_picture", "cloned", "sun"}));
    ASSERT_EQ(cloner->Released().size(), 3u);
    platform::Image* first = cloner->Released()[0].get();
    EXPECT_EQ(first->sprite->name, "star");
    EXPECT_FLOAT_EQ(first->transform()->sizeDelta().x, 100);  // 256 native, fitted to 100
    EXPECT_EQ(cloner->Released()[2]->sprite, nullptr);        // an unknown name shows no picture
    EXPECT_TRUE(first->gameObject()->activeSelf());

    // Both undo entries match: two copies go, the last shown first.
    platform::Image* second = cloner->Released()[1].get();
    platform::Image* third = cloner->Released()[2].get();
    SendAs("ear", "undo");
    EXPECT_EQ(Heard(), (Strings{"undo", "undone", "undone"}));
    EXPECT_FALSE(third->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    SendAs("ear", "undo");
    SendAs("ear", "undo");  // nothing left to undo
    EXPECT_EQ(Heard(), (Strings{"undo", "undone", "undo"}));
    SendAs("put", "heart");
    EXPECT_EQ(Heard(), (Strings{"heart", "cloned"}));
}

TEST_F(PtdSpawnTest, ShownCopiesAreSizedByMaximumAndRatio) {
    Start();
    auto tex = std::make_shared<platform::Texture2D>(400, 200);
    auto sprite = platform::Sprite::Create(tex, {0, 0, 400, 200}, {0.5f, 0.5f});
    platform::Image* img = Named("Copy")->gameObject()->GetComponent<platform::Image>();
    struct Case {
        float maxSize, ratio;
        Vector2 size;
    };
    const Case cases[] = {
        {0, 0, {30, 30}},         // neither: the copy keeps its size
        {100, 0, {100, 50}},      // the maximum alone fits the picture
        {300, 0.5f, {200, 100}},  // with a ratio the maximum only caps
        {300, 1, {300, 150}},    {0, 0.25f, {100, 50}},
    };
    for (const Case& c : cases) {
        img->transform()->SetSizeDelta({30, 30});
        img->sprite = sprite;
        CopyStock::SizeCopy(img, c.maxSize, c.ratio);
        EXPECT_FLOAT_EQ(img->transform()->sizeDelta().x, c.size.x) << c.maxSize << " " << c.ratio;
        EXPECT_FLOAT_EQ(img->transform()->sizeDelta().y, c.size.y) << c.maxSize << " " << c.ratio;
    }
}

TEST_F(PtdSpawnTest, AlignedRowIsCentredAndReLaysWhenAChildGoes) {
    Start();
    // Nothing moves in the frame the layout is made; then the glide of 0.2 s.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Named("A")->anchoredPosition().x, -110);
    EXPECT_FLOAT_EQ(Named("C")->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(Named("B")->anchoredPosition().x, 110);
    EXPECT_FLOAT_EQ(Named("A")->anchoredPosition().y, 50);
    // Halfway through a glide the box is halfway.
    m_runtime->Destroy(Named("C")->gameObject());
    Frames(2);  // destroyed at the end of a frame, seen and laid out on the next
    Seconds(0.1f);
    EXPECT_NEAR(Named("A")->anchoredPosition().x, (-110 + -55) / 2.0f, 3);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Named("A")->anchoredPosition().x, -55);
    EXPECT_FLOAT_EQ(Named("B")->anchoredPosition().x, 55);
}

TEST_F(PtdSpawnTest, StackPilesChildrenAndReLaysOnAdd) {
    Start();
    Seconds(0.3f);
    // Start at y -100; each next is the previous height plus -10 above.
    EXPECT_FLOAT_EQ(Named("S0")->anchoredPosition().y, -100);
    EXPECT_FLOAT_EQ(Named("S1")->anchoredPosition().y, -10);
    EXPECT_FLOAT_EQ(Named("S2")->anchoredPosition().y, 30);
    platform::GameObject* pile = Named("Pile")->gameObject();
    platform::GameObject* extra = m_runtime->Instantiate(Named("S0")->gameObject(), pile);
    extra->transform()->SetSiblingIndex(0);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(extra->transform()->anchoredPosition().y, -100);
    EXPECT_FLOAT_EQ(Named("S0")->anchoredPosition().y, -10);
    EXPECT_FLOAT_EQ(Named("S2")->anchoredPosition().y, 120);
}

}  // namespace
}  // namespace ptdtest

namespace ptdtest {
namespace {

TEST_F(PtdSpawnTest, TapCloningPlacesTheSelectedPictureWhereTappedAndUndoes) {
    Start();
    auto* core = Comp<Quorvin::Pretend::PtdTapCloneableCore>("Stamper");
    const Vector2 pad = Centre("Pad");
    Tap(pad);  // nothing selected yet
    EXPECT_TRUE(Heard().empty());
    SendAs("pick", "fish");
    EXPECT_EQ(Heard(), (Strings{"fish", "selected"}));
    Tap(pad + Vector2{20, 10});  // 40 x 20 units from the pad's centre
    EXPECT_EQ(Heard(), Strings{"stamped"});
    ASSERT_EQ(core->Released().size(), 1u);
    platform::Image* copy = core->Released()[0].get();
    EXPECT_EQ(copy->transform()->parent(), Named("Pad"));
    EXPECT_EQ(copy->sprite->name, "fish");
    EXPECT_NEAR(copy->transform()->localPosition().x, 40, 0.5);
    EXPECT_NEAR(copy->transform()->localPosition().y, 20, 0.5);
    EXPECT_FLOAT_EQ(copy->transform()->sizeDelta().x, 60);
    Tap(Centre("Pad2"));  // a switched-off target takes no copy
    EXPECT_TRUE(Heard().empty());
    Tap(pad);
    Tap(pad);  // the stock of two is used up
    EXPECT_EQ(Heard(), Strings{"stamped"});
    SendAs("ear", "unstamp");
    EXPECT_EQ(Heard(), (Strings{"unstamp", "unstamped"}));
    EXPECT_EQ(core->Released().size(), 1u);
    SendAs("pick", "no_such_picture");  // clears the selection
    Heard();
    Tap(pad);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(PtdSpawnTest, StackClonerPilesScoopsAndATapRemovesTheBottom) {
    Start();
    auto* cone = Comp<Quorvin::Pretend::PtdStackCloner>("Cone");
    SendAs("scoop", "star");
    SendAs("scoop", "nothing_by_that_name");  // ignored
    SendAs("scoop", "sun");
    SendAs("scoop", "heart");
    SendAs("scoop", "fish");  // only three items
    ASSERT_EQ(cone->Stacking().size(), 3u);
    Seconds(0.3f);
    // Items 200 high (256 shrunk to 200), spacing -10, from the container's y of -100.
    auto y = [&](std::size_t i) { return cone->Stacking()[i]->transform()->anchoredPosition().y; };
    EXPECT_FLOAT_EQ(y(0), -100);
    EXPECT_FLOAT_EQ(y(1), 90);
    EXPECT_FLOAT_EQ(y(2), 280);
    platform::Image* bottom = cone->Stacking()[0].get();
    Tap(Centre("Cone"));
    ASSERT_EQ(cone->Stacking().size(), 2u);
    EXPECT_FALSE(bottom->gameObject()->activeSelf());
    Seconds(0.1f);
    EXPECT_NEAR(y(0), 90 - 190 * (7.0f / 12.0f), 1);  // 7 of the 12 frames of the slide down
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(y(0), -100);
    EXPECT_FLOAT_EQ(y(1), 90);
    SendAs("scoop", "crown");  // the freed item is used again
    EXPECT_EQ(cone->Stacking().size(), 3u);
}

}  // namespace
}  // namespace ptdtest

namespace ptdtest {
namespace {

TEST_F(PtdSpawnTest, PoolReleasesTakesDestroyedObjectsBackAndRemembersWhatIsOut) {
    Start();
    PtdObject* apple = Comp<PtdObject>("Apple");
    PtdObject* pear = Comp<PtdObject>("Pear");
    ASSERT_TRUE(apple && pear);
    EXPECT_FALSE(apple->gameObject()->activeSelf());
    SendAs("ear", "release");
    SendAs("ear", "release");
    SendAs("ear", "release");  // none left
    EXPECT_EQ(Heard(), (Strings{"release", "apple_out", "release", "pear_out", "release", "run_out"}));
    EXPECT_TRUE(apple->gameObject()->activeSelf());

    // The apple is moved, turned and then destroyed: it returns to its place, hidden.
    apple->RootTransform()->SetAnchoredPosition({300, 300});
    apple->RootTransform()->SetLocalRotationZ(45);
    apple->SetIsDestroyed(true);
    Frames(1);
    EXPECT_EQ(Heard(), Strings{"back"});
    EXPECT_FALSE(apple->IsDestroyed());
    EXPECT_FALSE(apple->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(apple->RootTransform()->anchoredPosition().x, -100);
    EXPECT_FLOAT_EQ(apple->RootTransform()->localEulerAngles().z, 0);
    auto* pool = Comp<PtdObject>("Pool");
    const std::string key =
        std::string(SaveKeys::PoolableRelease) + pool->gameObject()->GetComponent<PtdPoolable>()->ComponentId();
    EXPECT_EQ(pool->ObjectData().GetStrings(key), Strings{pear->ObjectId()});
    SendAs("ear", "release");
    EXPECT_EQ(Heard(), (Strings{"release", "apple_out"}));

    // After a restart both come back released.
    Heard();
    ASSERT_NE(Comp<PtdPoolable>("Pool"), nullptr);
    Controller()->ToScene(m_scene);  // saves the pretend state
    Frames(2);
    Launch("PtdSpawn.json");
    EXPECT_TRUE(Comp<PtdObject>("Apple")->gameObject()->activeSelf());
    EXPECT_TRUE(Comp<PtdObject>("Pear")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ptdtest
