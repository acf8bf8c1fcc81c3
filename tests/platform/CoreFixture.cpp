/*
 * Keeps the journal of hook calls, registers the test components with the methods that scene data
 * can bind, and lists object names. Recorder's hooks meet in Hook, which writes its entry before
 * it may throw, so a throwing hook still leaves a trace. The journal is one static list, so
 * entries last until a test clears it.
 */
#include "CoreFixture.h"

#include <stdexcept>

#include "platform/FieldTypes.h"
#include "platform/Sprite.h"

namespace coretest {

PF_FIELDS(Recorder)
PF_FIELDS(Probe)

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

std::vector<std::string> JournalOf(const std::string& prefix) {
    std::vector<std::string> out;
    // rfind from position 0 can match at the start alone, which makes it a prefix test.
    for (const auto& e : Journal())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

void Recorder::Hook(const char* name) {
    Journal().push_back(std::string(name) + ":" + tag);
    if (throwIn == name) throw std::runtime_error("boom in " + tag);
}

void RegisterTestTypes(TypeRegistry& reg) {
    reg.Add<Recorder>();
    reg.Add<MarkerA>();
    reg.Add<MarkerB>();
    reg.Add<Probe>()
        .Method<Probe>("Ping", &Probe::Ping)
        .Method<Probe>("TakeInt", &Probe::TakeInt)
        .Method<Probe>("TakeFloat", &Probe::TakeFloat)
        .Method<Probe>("TakeText", &Probe::TakeText)
        .Method<Probe>("TakeBool", &Probe::TakeBool)
        .Method<Probe>("TakeObject", &Probe::TakeObject);
}

std::vector<std::string> Names(const std::vector<GameObject*>& objs) {
    std::vector<std::string> out;
    for (auto* g : objs) out.push_back(g ? g->name() : "null");
    return out;
}

}  // namespace coretest
