// Tween targets: what each widget target reads and writes, the rounding of
// rotation reads, the touch rule of canvas-group fades, the text of number
// writes, and which pairs of target type and value kind give no target.
#include "TweenFixture.h"
#include "platform/Log.h"
#include "tween/CTweenMove.h"
#include "tween/TweenTargetFactory.h"

namespace tweentest {
namespace {

// The fixture lets the tests speak in plain float lists. Target asks the factory of value kind T
// for a target on a given object, and the result is null when the pair does not fit. Read and
// Write then wrap and unwrap the TargetData vector that the value kinds share, so one pair of
// helpers serves moves, scales, colours, fades and rotations alike.
class TweenTargetTest : public TweenTest {
protected:
    template <class T>
    std::unique_ptr<ITweenTarget<T>> Target(TargetType type, GameObject* go) {
        return TweenTargetFactory<T>().Create(type, go);
    }
    template <class T>
    std::vector<float> Read(ITweenTarget<T>& target) {
        T data;
        // The values come from the returned object, not from the local one passed in.
        return target.GetTargetData(data).TargetData;
    }
    template <class T>
    void Write(ITweenTarget<T>& target, std::vector<float> values) {
        T data;
        data.TargetData = std::move(values);
        target.SetTargetData(data);
    }
};

TEST_F(TweenTargetTest, RotationReadsWholeDegreesFromZeroTo360) {
    // Reads are brought into one turn as well as rounded: -90 reads as -90 + 360 = 270, and 450 as
    // 450 - 360 = 90.
    const struct {
        float set;
        float read;
    } cases[] = {{10.4f, 10}, {10.6f, 11}, {-90, 270}, {12.5f, 12} /* halves to even */, {450, 90}};
    GameObject* img = MakeImage("Img");
    for (TargetType type : {TargetType::Image, TargetType::RectTransform}) {
        auto target = Target<TweenRotationData>(type, img);
        ASSERT_TRUE(target);
        // The target is made once and read after every change, so a value remembered from its
        // creation would fail here.
        for (auto c : cases) {
            img->transform()->SetLocalRotationZ(c.set);
            EXPECT_EQ(Read(*target), std::vector<float>{c.read}) << c.set;
        }
    }
}

TEST_F(TweenTargetTest, RotationWritesTheWorldAngle) {
    GameObject* parent = Make("Parent");
    parent->transform()->SetLocalRotationZ(30);
    GameObject* child = MakeImage("Child", parent);
    auto target = Target<TweenRotationData>(TargetType::RectTransform, child);
    // The parent is turned by 30, so a world angle of 100 needs a local angle of 100 - 30 = 70.
    // Writing 100 as the local angle would give 130 in the world.
    Write(*target, {100});
    EXPECT_FLOAT_EQ(child->transform()->worldRotationZ(), 100);
    EXPECT_FLOAT_EQ(child->transform()->localEulerAngles().z, 70);
}

TEST_F(TweenTargetTest, MoveAndScaleWorkOnTheAnchoredPositionAndLocalScale) {
    GameObject* img = MakeImage("Img");
    img->transform()->SetAnchoredPosition({3, 4});
    // The depth scale starts at 1 so that the 0 left by the later two-value write can be told from
    // a depth that was never touched.
    img->transform()->SetLocalScale({2, 5, 1});
    for (TargetType type : {TargetType::Image, TargetType::RectTransform}) {
        auto move = Target<TweenMoveData>(type, img);
        auto scale = Target<TweenScaleData>(type, img);
        EXPECT_EQ(Read(*move), (std::vector<float>{3, 4}));
        EXPECT_EQ(Read(*scale), (std::vector<float>{2, 5}));
    }
    auto move = Target<TweenMoveData>(TargetType::Image, img);
    auto scale = Target<TweenScaleData>(TargetType::Image, img);
    // A move or scale carries two values, x and y, in that order.
    Write(*move, {-10, 20});
    Write(*scale, {0.5f, 0.25f});
    EXPECT_EQ(Pos(img), Vector2(-10, 20));
    EXPECT_EQ(img->transform()->localScale(), platform::Vector3(0.5f, 0.25f, 0));  // depth scale 0
}

TEST_F(TweenTargetTest, ColourWritesReplaceOnlyTheChannelsGiven) {
    GameObject* img = MakeImage("Img");
    GameObject* txt = MakeText("Txt");
    img->GetComponent<platform::Image>()->color = {0.1f, 0.2f, 0.3f, 0.4f};
    txt->GetComponent<platform::Text>()->color = {0.1f, 0.2f, 0.3f, 0.4f};
    auto imgColour = Target<TweenColorData>(TargetType::Image, img);
    auto txtColour = Target<TweenColorData>(TargetType::Text, txt);
    EXPECT_EQ(Read(*imgColour), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(Read(*txtColour), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    // Values fill the channels from red onwards. Two values set red and green, and blue and alpha
    // keep 0.3 and 0.4.
    Write(*imgColour, {1, 0.5f});
    // Three values stop short of alpha, which stays 0.4.
    Write(*txtColour, {0, 0, 1});
    EXPECT_EQ(img->GetComponent<platform::Image>()->color, platform::Color(1, 0.5f, 0.3f, 0.4f));
    EXPECT_EQ(txt->GetComponent<platform::Text>()->color, platform::Color(0, 0, 1, 0.4f));
}

TEST_F(TweenTargetTest, FadesOfImagesAndTextsChangeOnlyTheAlpha) {
    GameObject* img = MakeImage("Img");
    GameObject* txt = MakeText("Txt");
    img->GetComponent<platform::Image>()->color = {0.1f, 0.2f, 0.3f, 0.4f};
    txt->GetComponent<platform::Text>()->color = {0.5f, 0.6f, 0.7f, 0.8f};
    auto imgFade = Target<TweenFadeData>(TargetType::Image, img);
    auto txtFade = Target<TweenFadeData>(TargetType::Text, txt);
    // A fade is a list of one value, the alpha, though it sits in the fourth channel of the
    // colour.
    EXPECT_EQ(Read(*imgFade), std::vector<float>{0.4f});
    EXPECT_EQ(Read(*txtFade), std::vector<float>{0.8f});
    Write(*imgFade, {0.9f});
    Write(*txtFade, {0.0f});
    EXPECT_EQ(img->GetComponent<platform::Image>()->color, platform::Color(0.1f, 0.2f, 0.3f, 0.9f));
    EXPECT_EQ(txt->GetComponent<platform::Text>()->color, platform::Color(0.5f, 0.6f, 0.7f, 0.0f));
}

TEST_F(TweenTargetTest, ACanvasGroupTakesTouchesOnlyAtFullAlpha) {
    GameObject* panel = Make("Panel");
    // Without this check the group found further down could have been there before the target was
    // made.
    ASSERT_EQ(panel->GetComponent<platform::CanvasGroup>(), nullptr);
    auto fade = Target<TweenFadeData>(TargetType::CanvasGroup, panel);
    // Looked up only now, because creating the target is what adds the group; no write has
    // happened yet.
    auto* group = panel->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "the target adds a canvas group";
    // Touches need an alpha of at least 1, so 0.999 is still off. The cases alternate between off
    // and on, so the flags have to be switched in both directions and not just set once.
    const struct {
        float alpha;
        bool touches;
    } cases[] = {{0.999f, false}, {1.0f, true}, {0.0f, false}, {1.5f, true}};
    for (auto c : cases) {
        Write(*fade, {c.alpha});
        // The alpha is stored as given, without clamping: 1.5 stays 1.5, which the read after the
        // loop also relies on.
        EXPECT_EQ(group->alpha, c.alpha);
        EXPECT_EQ(group->interactable, c.touches) << c.alpha;
        EXPECT_EQ(group->blocksRaycasts, c.touches) << c.alpha;
    }
    EXPECT_EQ(Read(*fade), std::vector<float>{1.5f});
    // A second target uses the group that is there.
    Target<TweenFadeData>(TargetType::CanvasGroup, panel);
    EXPECT_EQ(panel->GetComponents<platform::CanvasGroup>().size(), 1u);
}

TEST_F(TweenTargetTest, NumberWritesShowWholeNumbersAndReadsGiveNothing) {
    GameObject* txt = MakeText("Txt");
    auto number = Target<TweenNumberData>(TargetType::Text, txt);
    // Halves go away from zero here, so 12.5 shows as 13 and -2.5 as -3, unlike rotation reads,
    // where 12.5 becomes 12. A value such as -0.3 that rounds to nothing shows as "0", with no
    // minus sign.
    const struct {
        float value;
        const char* text;
    } cases[] = {{12.2f, "12"}, {12.7f, "13"}, {12.5f, "13"}, {-2.5f, "-3"}, {-0.3f, "0"}, {0, "0"}, {123456, "123456"}};
    for (auto c : cases) {
        Write(*number, {c.value});
        EXPECT_EQ(txt->GetComponent<platform::Text>()->text(), c.text) << c.value;
    }
    TweenNumberData data;
    // Filled beforehand, so that a list left alone can be told from one that was cleared or
    // overwritten.
    data.TargetData = {5, 6};
    EXPECT_EQ(number->GetTargetData(data).TargetData, (std::vector<float>{5, 6})) << "left as it was";
}

TEST_F(TweenTargetTest, PairsThatDoNotFitGiveNoTargetAndTheTweenStaysIdle) {
    GameObject* img = MakeImage("Img");
    GameObject* bare = Make("Bare");
    platform::LogCapture log;
    EXPECT_FALSE(Target<TweenMoveData>(TargetType::CanvasGroup, img));
    EXPECT_FALSE(Target<TweenNumberData>(TargetType::Image, img));
    EXPECT_FALSE(Target<TweenColorData>(TargetType::RectTransform, img));
    // The pair itself is supported, as the move tests show; what is missing is the component, and
    // that also gives null.
    EXPECT_FALSE(Target<TweenMoveData>(TargetType::Image, bare)) << "no image on the object";
    // The cast gets a number past the type system, and the factory has to answer it with null as
    // well.
    EXPECT_FALSE(Target<TweenMoveData>(static_cast<TargetType>(9), img));
    // One error for each of the five refusals above. The count is taken before the tween below is
    // made, so anything that tween logs does not matter here.
    EXPECT_EQ(log.ErrorCount(), 5);

    // The constructor accepts a pair that has no target. Play then leaves the tween idle, and
    // UpdateTween returns false, as nothing is running.
    CTweenMove move("m", bare, {10, 10}, 1.0f, Easing::Linear, TargetType::Text);
    move.Play();
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FALSE(move.UpdateTween(0.1f));
}

TEST_F(TweenTargetTest, ATargetOfADestroyedWidgetDoesNothing) {
    GameObject* img = MakeImage("Img");
    // The target has to be made while the widget is alive, since the test is about a target that
    // outlives its widget.
    auto move = Target<TweenMoveData>(TargetType::Image, img);
    runtime->Destroy(img);
    // A frame of zero length runs before the checks, so they see the state after the destruction.
    // The img pointer is not used from here on.
    runtime->Step(0.0f);
    TweenMoveData data;
    data.TargetData = {1, 2};
    // The values passed in come back unchanged, as they do for a number read.
    EXPECT_EQ(move->GetTargetData(data).TargetData, (std::vector<float>{1, 2}));
    move->SetTargetData(data);  // no crash, nothing to write
}

}  // namespace
}  // namespace tweentest
