// Easing curves: values at chosen points for every curve reachable through
// the dispatcher, the ends, the overshoot of Back, the exact end tests of
// the exponential curves, and the two curves reached only directly.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tween/CEasings.h"
#include "tween/EasingCurves.h"

namespace {

using namespace Quorvin::Tween;

struct CurveCase {
    const char* name;
    Easing ease;
    float at02, at05, at08;  // expected values at 0.2, 0.5 and 0.8
};

// Reference values worked out from the closed forms in double precision.
const CurveCase kCurves[] = {
    {"Linear", Easing::Linear, 0.2f, 0.5f, 0.8f},
    {"InQuad", Easing::InQuad, 0.04f, 0.25f, 0.64f},
    {"OutQuad", Easing::OutQuad, 0.36f, 0.75f, 0.96f},
    {"InOutQuad", Easing::InOutQuad, 0.08f, 0.5f, 0.92f},
    {"InCubic", Easing::InCubic, 0.008f, 0.125f, 0.512f},
    {"OutCubic", Easing::OutCubic, 0.488f, 0.875f, 0.992f},
    {"InOutCubic", Easing::InOutCubic, 0.032f, 0.5f, 0.968f},
    {"InQuart", Easing::InQuart, 0.0016f, 0.0625f, 0.4096f},
    {"OutQuart", Easing::OutQuart, 0.5904f, 0.9375f, 0.9984f},
    {"InOutQuart", Easing::InOutQuart, 0.0128f, 0.5f, 0.9872f},
    {"InExpo", Easing::InExpo, 0.00390625f, 0.03125f, 0.25f},
    {"OutExpo", Easing::OutExpo, 0.75f, 0.96875f, 0.9960938f},
    {"InOutExpo", Easing::InOutExpo, 0.0078125f, 0.5f, 0.9921875f},
    {"InCirc", Easing::InCirc, 0.0202041f, 0.1339746f, 0.4f},
    {"OutCirc", Easing::OutCirc, 0.6f, 0.8660254f, 0.9797959f},
    {"InOutCirc", Easing::InOutCirc, 0.04174243f, 0.5f, 0.9582576f},
    {"InQuint", Easing::InQuint, 0.00032f, 0.03125f, 0.32768f},
    {"OutQuint", Easing::OutQuint, 0.67232f, 0.96875f, 0.99968f},
    {"InOutQuint", Easing::InOutQuint, 0.00512f, 0.5f, 0.99488f},
    {"InBounce", Easing::InBounce, 0.06f, 0.234375f, 0.6975f},
    {"OutBounce", Easing::OutBounce, 0.3025f, 0.765625f, 0.94f},
    {"InOutBounce", Easing::InOutBounce, 0.11375f, 0.5f, 0.88625f},
    {"InBack", Easing::InBack, -0.04645056f, -0.0876975f, 0.2941978f},
    {"OutBack", Easing::OutBack, 0.7058022f, 1.087697f, 1.046451f},
    {"InOutBack", Easing::InOutBack, -0.09255566f, 0.5f, 1.092556f},
};

TEST(EasingTest, EveryCurveMatchesItsReferenceValuesAndEnds) {
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CEasings::GetEasing(0.2f, c.ease), c.at02, 2e-6f);
        EXPECT_NEAR(CEasings::GetEasing(0.5f, c.ease), c.at05, 2e-6f);
        EXPECT_NEAR(CEasings::GetEasing(0.8f, c.ease), c.at08, 2e-6f);
        EXPECT_NEAR(CEasings::GetEasing(0.0f, c.ease), 0.0f, 1e-6f);
        EXPECT_NEAR(CEasings::GetEasing(1.0f, c.ease), 1.0f, 1e-6f);
    }
}

TEST(EasingTest, StoredNumbersOfTheCurvesAreFixed) {
    // Scene data stores these numbers; the quintic curves follow the circular ones.
    const std::pair<Easing, int> numbers[] = {
        {Easing::Linear, 0},   {Easing::InQuad, 1},      {Easing::InOutCubic, 6}, {Easing::InOutQuart, 9},
        {Easing::InExpo, 10},  {Easing::InOutExpo, 12},  {Easing::InCirc, 13},    {Easing::InOutCirc, 15},
        {Easing::InQuint, 16}, {Easing::InOutQuint, 18}, {Easing::InBounce, 19},  {Easing::InOutBounce, 21},
        {Easing::InBack, 22},  {Easing::InOutBack, 24},
    };
    for (auto [e, n] : numbers) EXPECT_EQ(static_cast<int>(e), n);
}

TEST(EasingTest, NumbersOutsideTheEnumerationActAsLinear) {
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.3f, static_cast<Easing>(25)), 0.3f);
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.3f, static_cast<Easing>(-1)), 0.3f);
    EXPECT_FLOAT_EQ(CEasings::GetEasing(0.3f, Easing::Linear), 0.3f);
}

TEST(EasingTest, OutBounceEndsExactlyOnOneAndSplitsWithStrictTests) {
    EXPECT_EQ(Bounce::Out(1.0f), 1.0f);  // 0.015625 + 0.984375
    // The pieces meet at their thresholds; in floats the third piece gives
    // one step below 1 where the second would give 1, so this shows that a
    // value exactly on the threshold goes to the later piece.
    EXPECT_EQ(Bounce::Out(2.0f / 2.75f), 0.99999994f);
    EXPECT_EQ(CEasings::GetEasing(1.0f, Easing::InBounce), 1.0f - Bounce::Out(0.0f));
}

TEST(EasingTest, ExponentialEndsAreExactWithinTheApproximateTest) {
    EXPECT_EQ(Exponential::In(0.0f), 0.0f);         // not 1/1024
    EXPECT_EQ(Exponential::Out(0.9999995f), 1.0f);  // close enough to 1
    EXPECT_NE(Exponential::Out(0.999f), 1.0f);      // not close enough
    EXPECT_EQ(Exponential::InOut(0.0f), 0.0f);
    EXPECT_EQ(Exponential::InOut(1.0f), 1.0f);
    // Against 0 only (near) exact zero counts: a tiny input already gives ~1/1024.
    EXPECT_NEAR(Exponential::In(1e-30f), 1.0f / 1024.0f, 1e-7f);
}

TEST(EasingTest, CurvesAreNotClampedHere) {
    EXPECT_EQ(Quadratic::In(2.0f), 4.0f);
    EXPECT_LT(CEasings::GetEasing(0.2f, Easing::InBack), 0.0f);
    EXPECT_GT(CEasings::GetEasing(0.8f, Easing::OutBack), 1.0f);
    EXPECT_FLOAT_EQ(Back::s2, 2.5949094f);
}

TEST(EasingTest, SinusoidalAndElasticAreReachedDirectly) {
    struct Direct {
        const char* name;
        float (*fn)(float);
        float k, expected;
    };
    const Direct cases[] = {
        {"Sinusoidal.In", &Sinusoidal::In, 0.2f, 0.04894348f},
        {"Sinusoidal.Out", &Sinusoidal::Out, 0.2f, 0.309017f},
        {"Sinusoidal.InOut", &Sinusoidal::InOut, 0.2f, 0.0954915f},
        {"Sinusoidal.InOut half", &Sinusoidal::InOut, 0.5f, 0.5f},
        {"Elastic.In", &Elastic::In, 0.2f, 0.00390625f},
        {"Elastic.In late", &Elastic::In, 0.8f, -0.25f},
        {"Elastic.Out", &Elastic::Out, 0.2f, 1.25f},
        {"Elastic.Out late", &Elastic::Out, 0.8f, 0.9960938f},
        {"Elastic.InOut", &Elastic::InOut, 0.2f, -0.0078125f},
        {"Elastic.InOut half", &Elastic::InOut, 0.5f, 0.5f},
        {"Elastic.InOut late", &Elastic::InOut, 0.8f, 1.0078125f},
        // InOut makes no end-point test, so it misses the ends slightly.
        {"Elastic.InOut start", &Elastic::InOut, 0.0f, -0.00048828125f},
        {"Elastic.InOut end", &Elastic::InOut, 1.0f, 1.00048828125f},
    };
    for (const Direct& c : cases) EXPECT_NEAR(c.fn(c.k), c.expected, 1e-5f) << c.name;
    // In and Out test their ends exactly.
    EXPECT_EQ(Elastic::In(0.0f), 0.0f);
    EXPECT_EQ(Elastic::In(1.0f), 1.0f);
    EXPECT_EQ(Elastic::Out(0.0f), 0.0f);
    EXPECT_EQ(Elastic::Out(1.0f), 1.0f);
}

}  // namespace
