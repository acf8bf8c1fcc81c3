// Settings of the Kidoz adapters as authored in the editor: the app's
// credentials and load switch, and the show order of each advert kind.
#pragma once

#include <string>

namespace Quorvin::Monetization {

struct KidozData {
    std::string m_publisherId;
    std::string m_securityToken;
    bool m_shouldLoad = false;

    template <class V>
    void Fields(V& v) {
        v("m_publisherId", m_publisherId);
        v("m_securityToken", m_securityToken);
        v("m_shouldLoad", m_shouldLoad);
    }
};

struct InterstitialKidozData {
    int m_showOrder = 0;

    template <class V>
    void Fields(V& v) {
        v("m_showOrder", m_showOrder);
    }
};

struct RewardKidozData {
    int m_showOrder = 0;

    template <class V>
    void Fields(V& v) {
        v("m_showOrder", m_showOrder);
    }
};

}  // namespace Quorvin::Monetization
