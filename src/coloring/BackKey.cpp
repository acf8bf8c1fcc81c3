/*
 * Turns one back press into at most one action by going down a fixed chain and stopping at the
 * first case that applies. GoBack tries the app-wide pop-ups through CloseAppPopUp, then tells the
 * current screen by which controller it finds in the active scene. Nothing is remembered between
 * presses, so closing a pop-up and leaving the screen under it take two.
 */
#include "coloring/BackKey.h"

#include "coloring/ColoringLevelSelectController.h"
#include "coloring/ColoringUIController.h"
#include "coloring/GroupConfPopUp.h"
#include "coloring/MyPicturesPanel.h"
#include "core/QuorEngine.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "pretend/objects/PtdGameController.h"
#include "prompts/GrownUpsGate.h"
#include "prompts/PrivacyPolicyManager.h"
#include "prompts/RateGameManager.h"
#include "prompts/ReadingPanel.h"

namespace Puddlefern::Coloring {

namespace {

// Returns the first match in root order, or null; a null scene also gives null, so GoBack can pass
// ActiveScene() on unchecked. A hit proves only that the component exists, so pop-ups are tested
// separately for showing.
template <class T>
T* FindIn(platform::Scene* scene) {
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// The pop-ups over every scene, top first: closed when one shows.
BackStep CloseAppPopUp(platform::Runtime& runtime) {
    auto* engine = Quorvin::Core::QuorEngine::Instance();
    if (!engine) return BackStep::None;
    if (auto* gate = engine->GetSystem<Prompts::GrownUpsGate>(); gate && gate->IsShown()) {
        gate->OnClose();
        return BackStep::ClosedPopUp;
    }
    if (auto* panel = FindIn<Prompts::ReadingPanel>(runtime.PersistentScene()); panel && panel->IsOpen()) {
        panel->Close();
        return BackStep::ClosedPopUp;
    }
    // Reporting ClosedPopUp though nothing closes ends GoBack here, so the screen beneath does not
    // react.
    if (auto* privacy = engine->GetSystem<PrivacyPolicy::PrivacyPolicyManager>();
        privacy && privacy->gameObject()->activeInHierarchy())
        return BackStep::ClosedPopUp;  // held: the prompt goes only when accepted
    if (auto* rate = engine->GetSystem<RateGameSystem::RateGameManager>(); rate && rate->IsShown()) {
        rate->OnButtonPress("close");
        return BackStep::ClosedPopUp;
    }
    return BackStep::None;
}

}  // namespace

BackStep GoBack() {
    if (!platform::Runtime::HasCurrent()) return BackStep::None;
    platform::Runtime& runtime = platform::Runtime::Current();
    if (BackStep step = CloseAppPopUp(runtime); step != BackStep::None) return step;
    platform::Scene* scene = runtime.ActiveScene();
    if (auto* ui = FindIn<ColoringUIController>(scene)) {
        if (ui->m_popup && ui->m_popup->activeSelf()) {
            ui->PressPopupNo();
            return BackStep::ClosedPopUp;
        }
        ui->Home();
        return BackStep::LeftScreen;
    }
    // Both cards must be tried before ToMenu, or the press would leave the screen with a card
    // still up.
    if (auto* levels = FindIn<ColoringLevelSelectController>(scene)) {
        if (auto* card = FindIn<GroupConfPopUp>(scene); card && card->gameObject()->activeSelf()) {
            card->SetActive(false);
            return BackStep::ClosedPopUp;
        }
        if (auto* mine = FindIn<MyPicturesPanel>(scene); mine && mine->IsCardShown()) {
            mine->Cancel();  // as the card's close button: the waiting file is not added
            return BackStep::ClosedPopUp;
        }
        levels->ToMenu();
        return BackStep::LeftScreen;
    }
    if (auto* play = FindIn<Quorvin::Pretend::PtdGameController>(scene)) {
        play->ToScene("Game");
        return BackStep::LeftScreen;
    }
    // None of the three controllers was found, so the press changes nothing.
    return BackStep::None;
}

}  // namespace Puddlefern::Coloring
