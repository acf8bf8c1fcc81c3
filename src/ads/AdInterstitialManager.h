// AdInterstitialManager: shows a full-screen interstitial at a fixed rhythm
// of occasions, from the first provider, by priority, that has one ready.
// Its owner initialises it once with the rhythm and adds the providers.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/IAdsManager.h"
#include "ads/IInterstitial.h"
#include "core/CapacityData.h"
#include "platform/Component.h"

namespace Quorvin::Monetization {

class AdInterstitialManager : public platform::Component, public IAdsManager {
    PF_COMPONENT_NOFIELDS(AdInterstitialManager)
public:
    // One interstitial after every `maxInterval` occasions that showed none;
    // the count starts at 0.
    void Init(int maxInterval);
    bool HasInitialized() const { return m_hasInitialized; }

    // Appends the provider unless it is already in the list.
    void Add(std::shared_ptr<IInterstitial> interstitial);
    // Counts one occasion; when the rhythm is full the count starts again
    // and an interstitial is shown. Does nothing before Init.
    void AddInterval();
    // Shows one interstitial now if a provider can: lowest Order first, the
    // one added first among equals; each provider is asked once.
    void Show();

    void UpdateAdManager(float dt) override;

    const std::vector<std::shared_ptr<IInterstitial>>& Interstitials() const { return m_interstitials; }
    const std::optional<CapacityData>& Interval() const { return m_interval; }

private:
    std::vector<std::shared_ptr<IInterstitial>> m_interstitials;
    std::optional<CapacityData> m_interval;  // Max: the rhythm, Cur: occasions since the last
    bool m_hasInitialized = false;
};

}  // namespace Quorvin::Monetization
