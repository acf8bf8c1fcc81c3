/*
 * Keeps a list of distinct interstitials and, whenever the interval counter is found full, offers
 * them in ascending Order() until one reports that it was shown.
 */
#include "ads/AdInterstitialManager.h"

#include <algorithm>

namespace Quorvin::Monetization {

void AdInterstitialManager::Init(int maxInterval) {
    m_hasInitialized = true;
    m_interval.emplace(maxInterval, 0);
}

void AdInterstitialManager::Add(std::shared_ptr<IInterstitial> interstitial) {
    if (!interstitial) return;
    if (std::find(m_interstitials.begin(), m_interstitials.end(), interstitial) != m_interstitials.end()) return;
    m_interstitials.push_back(std::move(interstitial));
}

void AdInterstitialManager::AddInterval() {
    if (!m_interval) return;
    // The call that finds the counter full resets it and shows; it is not itself counted.
    if (m_interval->IsFull()) {
        m_interval->Reset();
        Show();
    } else {
        m_interval->Add();
    }
}

void AdInterstitialManager::Show() {
    if (!m_hasInitialized || m_interstitials.empty()) return;
    // Works on a copy, so an interstitial that returns false drops out of this attempt but stays
    // registered for the next. Orders 2, 1, 1 are tried second, third, first.
    auto candidates = m_interstitials;
    while (!candidates.empty()) {
        // Strictly lower wins, so among equal orders the one added first stays.
        auto best = candidates.begin();
        for (auto it = candidates.begin() + 1; it != candidates.end(); ++it)
            if ((*it)->Order() < (*best)->Order()) best = it;
        if ((*best)->ShowInterstitial()) return;
        candidates.erase(best);
    }
}

void AdInterstitialManager::UpdateAdManager(float) {}

}  // namespace Quorvin::Monetization
