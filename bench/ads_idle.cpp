// The idle advert system's share of a frame: the system as the app ships
// it (built from its template, one interstitial and one reward manager, no
// provider) against calling its two managers' updates directly, in
// alternating rounds of one run. Prints nanoseconds per frame for both, their
// ratio, and the heap allocations of the system's frames.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "ads/AdInterstitialManager.h"
#include "ads/AdRewardManager.h"
#include "ads/AdSystem.h"
#include "coloring/ColoringTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/TemplateAsset.h"
#include "platform/TypeRegistry.h"

#include "support/AllocationCount.h"
#include "support/MedianTime.h"

using Clock = std::chrono::steady_clock;

// Reads the clock only before and after the whole loop, so its cost is spread over all the frames:
// 2,000,000 frames in 10 ms come out as 5 ns each. The loop's own overhead stays in the figure.
// The frame count divides the total, so it must be above zero.
template <class F>
static double NsPerFrame(int frames, F&& frame) {
    auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / frames;
}

int main() {
    using namespace Quorvin::Monetization;
    platform::LogCapture quiet;
    platform::ProcessScope process;
    process.AssetsRoot(PF_BENCH_ASSETS_DIR);
    platform::TypeRegistry registry;
    Puddlefern::Coloring::RegisterGameTypes(registry);
    platform::Runtime runtime;
    runtime.SetRegistry(registry);
    runtime.SetAssetsRoot(PF_BENCH_ASSETS_DIR);
    runtime.NewEmptyScene("Bench");

    std::string error;
    auto tmpl = platform::SceneLoader(registry, PF_BENCH_ASSETS_DIR).LoadTemplate("Systems/AdSystem", error);
    // A null from any step carries on to the next, so the single check below covers a failed load,
    // a failed instantiation and a missing component. The error text printed there is only what
    // the load left in it.
    platform::GameObject* obj = tmpl ? runtime.Instantiate(*tmpl) : nullptr;
    AdSystem* system = obj ? obj->GetComponent<AdSystem>() : nullptr;
    if (!system) {
        std::fprintf(stderr, "cannot build the advert system template: %s\n", error.c_str());
        return 1;
    }
    system->InitSystem();
    auto* interstitials = system->GetManager<AdInterstitialManager>();
    auto* rewards = system->GetManager<AdRewardManager>();
    // Both pointers are checked once here because the timed loops dereference them without a test.
    if (!interstitials || !rewards) {
        std::fprintf(stderr, "the template lacks a manager\n");
        return 1;
    }

    const float dt = 1.0f / 60.0f;
    const int frames = 2'000'000;
    std::vector<double> viaSystem, direct;
    // Room for all seven rounds up front: the push_back below falls between the two counter
    // readings, so a growing vector would be counted among the system's allocations.
    viaSystem.reserve(7);
    direct.reserve(7);
    long long allocations = 0;
    for (int round = 0; round < 7; ++round) {
        long long before = g_allocs.load();
        viaSystem.push_back(NsPerFrame(frames, [&] { system->UpdateSystem(dt); }));
        // The difference is taken before the direct round starts, so that round's allocations stay
        // out of the total.
        allocations += g_allocs.load() - before;
        direct.push_back(NsPerFrame(frames, [&] {
            interstitials->UpdateAdManager(dt);
            rewards->UpdateAdManager(dt);
        }));
    }
    double s = Median(viaSystem), d = Median(direct);
    std::printf("idle advert system, median of 7 rounds of %d frames\n", frames);
    std::printf("  system update        %8.2f ns/frame\n", s);
    std::printf("  managers' updates    %8.2f ns/frame\n", d);
    // A direct median of zero prints a ratio of 0.00 instead of dividing by it.
    std::printf("  ratio system/managers %7.2f\n", d > 0 ? s / d : 0.0);
    // The 7LL makes the product a long long, as %lld requires: 14,000,000 frames.
    std::printf("  heap allocations in %lld system frames: %lld\n", 7LL * frames, allocations);
    return 0;
}
