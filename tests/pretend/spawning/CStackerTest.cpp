// The stacking layout: the first rectangle ends at the start position, each
// next one is the previous size plus the spacing further along its axis, in
// either direction (a negative spacing overlaps them by as much both ways),
// and every rectangle glides there over the move time.
#include <gtest/gtest.h>

#include <vector>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "pretend/spawning/CStacker.h"

namespace {

using platform::Vector2;
using Quorvin::Pretend::CStacker;

TEST(CStackerTest, EachNextStepsByThePreviousSizePlusTheSpacingInItsDirection) {
    platform::Runtime runtime;
    runtime.NewEmptyScene("Test");
    platform::Scene* scene = runtime.ActiveScene();
    const Vector2 sizes[] = {{100, 40}, {50, 60}, {30, 30}};
    std::vector<platform::RectTransform*> rects;
    for (Vector2 s : sizes) {
        platform::RectTransform* rt = scene->CreateObject("Box")->transform();
        rt->SetSizeDelta(s);
        rt->SetAnchoredPosition({300, 300});
        rects.push_back(rt);
    }
    const struct {
        int axis, direction;
        float spacing;
        std::vector<Vector2> ends;
    } cases[] = {
        {0, 1, -10, {{5, 7}, {95, 7}, {135, 7}}},   {0, -1, -10, {{5, 7}, {-85, 7}, {-125, 7}}},
        {1, 1, 20, {{5, 7}, {5, 67}, {5, 147}}},    {1, -1, 20, {{5, 7}, {5, -53}, {5, -133}}},
        {1, -1, -10, {{5, 7}, {5, -23}, {5, -73}}},
    };
    for (const auto& c : cases) {
        for (platform::RectTransform* rt : rects) rt->SetAnchoredPosition({300, 300});
        CStacker stacker(rects, {5, 7}, c.axis, c.direction, c.spacing, 0.2f);
        ASSERT_EQ(stacker.Units().size(), rects.size());
        stacker.Arrange(0.1f);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_EQ(stacker.Units()[i].End(), c.ends[i]) << "axis " << c.axis << " direction " << c.direction << " #" << i;
            const Vector2 half = (Vector2{300, 300} + c.ends[i]) * 0.5f;
            EXPECT_NEAR(rects[i]->anchoredPosition().x, half.x, 1e-3f) << "halfway at half the time";
            EXPECT_NEAR(rects[i]->anchoredPosition().y, half.y, 1e-3f) << "halfway at half the time";
        }
        stacker.Arrange(0.2f);
        for (std::size_t i = 0; i < rects.size(); ++i) EXPECT_EQ(rects[i]->anchoredPosition(), c.ends[i]);
    }
}

}  // namespace
