/*
 * Turns hook calls into lines of one shared journal, so that a test can check which hooks ran and
 * in what order. The journal is a single list for the whole process, so lines stay in it from one
 * test to the next until someone clears it. Events enter through the recorder, which writes them
 * down before it tries its receivers and may answer a match with another event and a scene change.
 * The remaining functions prepare a scene run: they register the types and build the folder tree.
 */
#include "PtdTestComponents.h"

#include <filesystem>

#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "platform/PlatformTypes.h"
#include "pretend/PretendTypes.h"
#include "tween/TweenTypes.h"
#include "ui/UiTypes.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "pretend/objects/IGameController.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/objects/SaveKeys.h"

namespace ptdtest {

PF_FIELDS(PtdTestRecorder)
PF_FIELDS(PtdTestPlain)
PF_FIELDS(PtdTestAreaProvider)

std::vector<std::string>& Journal() {
    // Created on the first call and handed out by reference, so callers clear it or erase lines in
    // place.
    static std::vector<std::string> j;
    return j;
}

std::vector<std::string> JournalOf(const std::string& prefix) {
    std::vector<std::string> out;
    // With start position 0, rfind can only match at the beginning of a line; an empty prefix
    // therefore selects the whole journal.
    for (const auto& e : Journal())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

const char* ScopeName(EventScope s) {
    switch (s) {
        case EventScope::Internal: return "Internal";
        case EventScope::Global: return "Global";
        case EventScope::Sibling: return "Sibling";
    }
    // Reached when the value equals none of the cases, such as a number cast to the enum.
    return "?";
}

void PtdTestRecorder::InitComponent(Quorvin::Core::ISceneStarter& s, IGameController& gc) {
    PtdComponentActive::InitComponent(s, gc);
    // Written before the broadcast, so this line stands ahead of those the event causes in other
    // recorders.
    Journal().push_back("Init:" + tag + ":" + ComponentId());
    BroadcastEvent(m_onInitEv);
}
void PtdTestRecorder::OnAwakeGame() { Journal().push_back("Awake:" + tag); }
void PtdTestRecorder::OnStartGame() {
    Journal().push_back("Start:" + tag);
    BroadcastEvent(m_onStartEv);
}
void PtdTestRecorder::Reinit() {
    PtdComponentActive::Reinit();
    Journal().push_back("Reinit:" + tag);
}
void PtdTestRecorder::OnLoaded() {
    PtdComponentActive::OnLoaded();
    // The suffix is read after the base class has handled the load, so it shows the resulting
    // active state.
    Journal().push_back("Loaded:" + tag + (IsActive() ? ":on" : ":off"));
}
bool PtdTestRecorder::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // Journalled before matching, so events that no receiver accepts show up too.
    Journal().push_back("Heard:" + tag + ":" + ev.m_eventId + ":" + ScopeName(scope));
    return Receive(ev, scope, m_receivers, [&](const BaseReceiverEv&) {
        ++reactions;
        Journal().push_back("React:" + tag + ":" + ev.m_eventId);
        BroadcastEvent(m_onReceivedEv);
        // Asked for last, when the reaction event has already been broadcast; an empty name means
        // no scene change.
        if (!m_toScene.empty()) GameController()->ToScene(m_toScene);
    });
}
void PtdTestRecorder::UpdateComponent(float) { Journal().push_back("Update:" + tag); }

void PtdTestPlain::InitComponent(Quorvin::Core::ISceneStarter&, IGameController&) {
    Journal().push_back("Init:" + tag + ":" + ComponentId());
}
void PtdTestPlain::OnAwakeGame() { Journal().push_back("Awake:" + tag); }
void PtdTestPlain::OnStartGame() { Journal().push_back("Start:" + tag); }
void PtdTestPlain::OnLoaded() { Journal().push_back("Loaded:" + tag); }

std::optional<ParentAreaData> PtdTestAreaProvider::ProvideData(const SaveObjectData& data) {
    std::string parent;
    // All three conditions must hold: with owner "box", a saved parent "box" yields the area,
    // while "lid", a missing key or no owner yields nothing.
    if (Owner() && data.TryGetString(SaveKeys::Parent, parent) && parent == Owner()->ObjectId())
        return ParentAreaData(m_area.get());
    return std::nullopt;
}

namespace {
std::string NameOf(IComponent* comp) {
    // The cast gives null both for a null pointer and for an object that is not a platform
    // component, and both are journalled as "null".
    auto* c = dynamic_cast<platform::Component*>(comp);
    return c ? c->gameObject()->name() + "/" + c->TypeName() : "null";
}
}  // namespace

void JournalController::BeginInteraction(PtdObject* obj) { Journal().push_back("Begin:" + m_name + ":" + obj->ObjectId()); }
void JournalController::ProcessInteraction(PtdObject* obj) {
    Journal().push_back("Process:" + m_name + ":" + obj->ObjectId());
}
void JournalController::RetainComponent(IComponent* comp) { Journal().push_back("Retain:" + m_name + ":" + NameOf(comp)); }
void JournalController::OnProcessedComponent(IComponent* comp) {
    Journal().push_back("Processed:" + m_name + ":" + NameOf(comp));
}
void JournalController::UpdateController(float) { Journal().push_back("UpdateController:" + m_name); }
void JournalController::OnStartGame() { Journal().push_back("StartController:" + m_name); }
void JournalController::OnExitGame() { Journal().push_back("Exit:" + m_name); }

void RegisterTypesForPtdScenes(platform::TypeRegistry& reg) {
    platform::RegisterPlatformTypes(reg);
    Quorvin::Core::RegisterCoreTypes(reg);
    Quorvin::Tween::RegisterTweenTypes(reg);
    Quorvin::UI::RegisterUiTypes(reg);
    Quorvin::Audio::RegisterAudioTypes(reg);
    Quorvin::Pretend::RegisterPretendTypes(reg);
    RegisterPtdTestTypes(reg);
}

void MakePtdTestFolders(const std::string& dir) {
    namespace fs = std::filesystem;
    const std::string real = PF_ASSETS_DIR, tests = std::string(PF_SOURCE_DIR) + "/tests/pretend";
    // A real folder, because two separate links go inside it; this call also creates "assets",
    // which the other links need.
    fs::create_directories(dir + "/assets/templates");
    fs::create_directories(dir + "/data");
    // Creating a link throws if the path already exists, so each call needs a fresh `dir`. Writes
    // through these links land in the linked source folders.
    fs::create_directory_symlink(real + "/resources", dir + "/assets/resources");
    fs::create_directory_symlink(real + "/templates/Systems", dir + "/assets/templates/Systems");
    fs::create_directory_symlink(tests + "/templates", dir + "/assets/templates/Test");
    fs::create_directory_symlink(tests + "/scenes", dir + "/assets/scenes");
}

void RegisterPtdTestTypes(platform::TypeRegistry& reg) {
    reg.Add<PtdTestRecorder>();
    reg.Add<PtdTestPlain>();
    reg.Add<PtdTestAreaProvider>();
}

}  // namespace ptdtest
