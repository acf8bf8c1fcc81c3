/*
 * Makes the prompt components known to the type registry and attaches, under text names, the
 * methods that scene data can call. The names are plain strings, separate from the C++
 * identifiers, so renaming a method here does not rename what the scenes bind to.
 */
#include "prompts/PromptTypes.h"

#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"
#include "prompts/GrownUpsGate.h"
#include "prompts/PrivacyPolicyManager.h"
#include "prompts/PrivacyPolicyPersister.h"
#include "prompts/RateGameManager.h"
#include "prompts/RatePersister.h"
#include "prompts/ReadingPanel.h"

namespace Prompts {

void RegisterPromptTypes(platform::TypeRegistry& registry) {
    using PrivacyPolicy::PrivacyPolicyManager;
    using RateGameSystem::RateGameManager;
    using ByObject = void (PrivacyPolicyManager::*)(platform::GameObject*);

    registry.Add<RateGameSystem::RatePersister>();
    registry.Add<RateGameManager>()
        .Method<RateGameManager>("OnButtonPress", &RateGameManager::OnButtonPress)
        .Method<RateGameManager>("Show", &RateGameManager::Show)
        .Method<RateGameManager>("Hide", &RateGameManager::Hide);
    registry.Add<PrivacyPolicy::PrivacyPolicyPersister>();
    // Each of these handlers has two overloads, one taking a RectTransform and one a GameObject,
    // so the bare member address would be ambiguous. The cast to ByObject picks the GameObject
    // overload; dropping it would stop the code compiling.
    registry.Add<PrivacyPolicyManager>()
        .Method<PrivacyPolicyManager>("OnButtonPressed", static_cast<ByObject>(&PrivacyPolicyManager::OnButtonPressed))
        .Method<PrivacyPolicyManager>("OnButtonUnpressed", static_cast<ByObject>(&PrivacyPolicyManager::OnButtonUnpressed))
        .Method<PrivacyPolicyManager>("PPClick", static_cast<ByObject>(&PrivacyPolicyManager::PPClick))
        .Method<PrivacyPolicyManager>("TOSClick", static_cast<ByObject>(&PrivacyPolicyManager::TOSClick))
        .Method<PrivacyPolicyManager>("AcceptClick", static_cast<ByObject>(&PrivacyPolicyManager::AcceptClick));
    registry.Add<ReadingPanel>().Method<ReadingPanel>("Close", &ReadingPanel::Close);
    registry.Add<GrownUpsGate>()
        .Method<GrownUpsGate>("OnDigit", &GrownUpsGate::OnDigit)
        .Method<GrownUpsGate>("OnClose", &GrownUpsGate::OnClose);
}

}  // namespace Prompts
