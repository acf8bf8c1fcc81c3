// The rate prompt's state file "ratedata.txt": whether the user has answered
// (the prompt then never comes back) and the events counted towards the
// next prompt.
#pragma once

namespace RateGameSystem {

struct RatePersisterData {
    template <class V>
    void Fields(V& v) {
        v("m_stopRateGame", m_stopRateGame);
        v("m_counter", m_counter);
    }

    bool m_stopRateGame = false;
    int m_counter = 0;

    void ResetData() {
        m_stopRateGame = false;
        m_counter = 0;
    }
};

}  // namespace RateGameSystem
