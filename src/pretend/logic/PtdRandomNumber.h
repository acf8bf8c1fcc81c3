// Draws random numbers: at scene start (optionally) and on events, each
// sent as an event whose id ends with the number drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "pretend/events/CounterDeltaEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdRandomNumber : public PtdComponentActive {
    PF_COMPONENT(PtdRandomNumber)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_randomNumberEvs", m_randomNumberEvs);
        v("m_randomOnStart", m_randomOnStart);
        v("m_minNumber", m_minNumber);
        v("m_maxNumber", m_maxNumber);
    }
    std::vector<RandomNumberEvent> m_randomNumberEvs;
    bool m_randomOnStart = false;
    int m_minNumber = 0;  // inclusive range of the start number
    int m_maxNumber = 0;

    void OnStartGame() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // Uniform from min to max, both included (an inverted range is swapped);
    // drawn in 64 bits so the whole int range works.
    static int GetRandom(int min, int max);
    void GenerateRandomEvent(const RandomNumberSenderEv& ev, int number);
};

}  // namespace Quorvin::Pretend
