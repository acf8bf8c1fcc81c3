/*
 * Sets and resets global state held by other classes; the scopes themselves add only a count of
 * how many are alive. The constructor and destructor both run Clean, and the chained setters in
 * between write straight to each class's current value, so the last call wins. Nothing is saved,
 * so an inner scope that ends leaves the outer one with clean state, not with its former settings.
 */
#include "platform/ProcessScope.h"

#include <cstdio>
#include <cstdlib>

#include "platform/AudioDevice.h"
#include "platform/BackgroundWriter.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/FontEngine.h"
#include "platform/Guid.h"
#include "platform/Input.h"
#include "platform/LinkGate.h"
#include "platform/LinkOpener.h"
#include "platform/NativeBridge.h"
#include "platform/RenderDevice.h"
#include "platform/Resources.h"
#include "platform/WallClock.h"
#include "platform/WebClient.h"

namespace platform {

namespace {
int g_depth = 0;  // scopes installed now
}

// Counted before Clean, and uncounted after it in the destructor, so Active() holds while the
// state is being reset.
ProcessScope::ProcessScope() {
    ++g_depth;
    Clean();
}

ProcessScope::~ProcessScope() {
    Clean();
    // After Clean, so lines logged while the last writes finish still reach the sink.
    Log::SetSink({});
    --g_depth;
}

// Leaves LinkGate as it is and does not end background writes; Clean does both.
ProcessScope& ProcessScope::NoServices() {
    return Audio(nullptr).Fonts(nullptr).Links(nullptr).Render(nullptr).Native(nullptr).Web(nullptr);
}

void ProcessScope::Clean() {
    // First, while the folders are still set: writes under way finish.
    BackgroundWriter::EndCurrent();
    // The log sink is left alone here: a capture made before the scope keeps capturing.
    AudioDevice::SetCurrent(nullptr);
    FontEngine::SetCurrent(nullptr);
    LinkOpener::SetCurrent(nullptr);
    LinkGate::SetCurrent(nullptr);
    RenderDevice::SetCurrent(nullptr);
    NativeBridge::SetCurrent(nullptr);
    WebClient::SetCurrent(nullptr);
    Resources::SetAssetsRoot("");  // also empties the cache
    Files::SetPersistentDataPath("");
    Files::SetWriteHook({});
    Guid::SetTestSeed(std::nullopt);
    WallClock::SetTestNow(std::nullopt);
    Input::Reset();
}

bool ProcessScope::Active() { return g_depth > 0; }

// Writes to stderr directly, since the log sink is itself part of this state.
void ProcessScope::Missing(const char* what) {
    std::fprintf(stderr,
                 "process-wide state \"%s\" used with no ProcessScope installed "
                 "(main, the benchmark or the test fixture must install one)\n",
                 what);
    std::abort();
}

ProcessScope& ProcessScope::AssetsRoot(std::string dir) {
    Resources::SetAssetsRoot(std::move(dir));
    return *this;
}
ProcessScope& ProcessScope::DataPath(std::string dir) {
    Files::SetPersistentDataPath(std::move(dir));
    return *this;
}
ProcessScope& ProcessScope::Audio(AudioDevice* device) {
    AudioDevice::SetCurrent(device);
    return *this;
}
ProcessScope& ProcessScope::Fonts(FontEngine* engine) {
    FontEngine::SetCurrent(engine);
    return *this;
}
ProcessScope& ProcessScope::Links(LinkOpener* opener) {
    LinkOpener::SetCurrent(opener);
    return *this;
}
ProcessScope& ProcessScope::Render(RenderDevice* device) {
    RenderDevice::SetCurrent(device);
    return *this;
}
ProcessScope& ProcessScope::Native(NativeBridge* bridge) {
    NativeBridge::SetCurrent(bridge);
    return *this;
}
ProcessScope& ProcessScope::Web(WebClient* client) {
    WebClient::SetCurrent(client);
    return *this;
}
// Sets no web client, which needs its own Web call. The services belong to the backend, so call
// NoServices or end the scope before it goes.
ProcessScope& ProcessScope::Services(Backend& backend) {
    return Render(&backend.Renderer())
        .Fonts(&backend.Fonts())
        .Audio(&backend.Audio())
        .Links(&backend.Links())
        .Native(&backend.Native());
}
ProcessScope& ProcessScope::RandomSeed(std::uint64_t seed) {
    Guid::SetTestSeed(seed);
    return *this;
}
ProcessScope& ProcessScope::ClockNow(std::int64_t utcSeconds) {
    WallClock::SetTestNow(utcSeconds);
    return *this;
}
// Stays until a scope ends; the Clean of a new scope does not touch it.
ProcessScope& ProcessScope::LogSink(Log::Sink sink) {
    Log::SetSink(std::move(sink));
    return *this;
}

}  // namespace platform
