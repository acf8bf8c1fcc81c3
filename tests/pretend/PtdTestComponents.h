// Pretend components for the scene tests: a recorder that journals its hooks
// and every event it hears (with the scope), reacts to its receivers through
// the standard receive pattern and can send events at init, at start or on
// a match; a plain component without events; a data provider of parent
// areas; and a scene-wide mechanic that journals its hooks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/TypeRegistry.h"
#include "pretend/objects/IComponentController.h"
#include "pretend/objects/IDataProvider.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/ParentAreaData.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/objects/PtdComponentBase.h"

namespace ptdtest {

using namespace Quorvin::Pretend;

// Every hook appends "<Hook>:<tag>" (events: "Heard:<tag>:<event id>:<scope>").
std::vector<std::string>& Journal();
std::vector<std::string> JournalOf(const std::string& prefix);

class PtdTestRecorder : public PtdComponentActive, public IUpdateableComponent {
    PF_COMPONENT(PtdTestRecorder)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("tag", tag);
        v("m_receivers", m_receivers);
        v("m_onInitEv", m_onInitEv);
        v("m_onStartEv", m_onStartEv);
        v("m_onReceivedEv", m_onReceivedEv);
        v("m_toScene", m_toScene);
    }
    std::string tag;
    std::vector<BaseReceiverEv> m_receivers;
    BaseSenderEv m_onInitEv;      // sent from InitComponent
    BaseSenderEv m_onStartEv;     // sent from OnStartGame
    BaseSenderEv m_onReceivedEv;  // sent when a receiver matches
    std::string m_toScene;        // ToScene when a receiver matches

    void InitComponent(Quorvin::Core::ISceneStarter& s, IGameController& gc) override;
    void OnAwakeGame() override;
    void OnStartGame() override;
    void Reinit() override;
    void OnLoaded() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    int reactions = 0;
};

class PtdTestPlain : public PtdComponentBase {
    PF_COMPONENT(PtdTestPlain)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("tag", tag);
    }
    std::string tag;
    void InitComponent(Quorvin::Core::ISceneStarter& s, IGameController& gc) override;
    void OnAwakeGame() override;
    void OnStartGame() override;
    void OnLoaded() override;
};

// Puts a loaded object whose saved parent is this provider's owner under m_area.
class PtdTestAreaProvider : public PtdComponentBase, public IDataProviderOf<ParentAreaData> {
    PF_COMPONENT(PtdTestAreaProvider)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("m_area", m_area);
    }
    platform::Ref<platform::RectTransform> m_area;
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;
};

// A mechanic that journals "<Hook>:<name>[:<what>]".
class JournalController : public IComponentController {
public:
    explicit JournalController(std::string name) : m_name(std::move(name)) {}
    void BeginInteraction(PtdObject* obj) override;
    void ProcessInteraction(PtdObject* obj) override;
    void RetainComponent(IComponent* comp) override;
    void OnProcessedComponent(IComponent* comp) override;
    void UpdateController(float dt) override;
    void OnStartGame() override;
    void OnExitGame() override;

private:
    std::string m_name;
};

void RegisterPtdTestTypes(platform::TypeRegistry& reg);
// Every type a pretend test scene may name: the framework's, the pretend
// layer's and the test components above.
void RegisterTypesForPtdScenes(platform::TypeRegistry& reg);
// The folders a pretend test runs in, under `dir`: "assets" with the shipped
// resources and system templates, the test templates as "templates/Test" and
// the test scenes as "scenes"; and an empty "data".
void MakePtdTestFolders(const std::string& dir);

const char* ScopeName(EventScope s);

}  // namespace ptdtest
