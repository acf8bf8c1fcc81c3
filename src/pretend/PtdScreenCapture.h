// A pretend component that takes a screenshot when one of its entries
// matches a received event: the platform's camera reads the finished frame
// and hands it to the platform, named after m_fileName and a new GUID.
#pragma once

#include <string>
#include <vector>

#include "platform/Object.h"
#include "pretend/AudioVisualEv.h"
#include "pretend/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdScreenCapture : public PtdComponentActive {
    PF_COMPONENT(PtdScreenCapture)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_captureEvs", m_captureEvs);
        v("m_fileName", m_fileName);
    }
    std::vector<ScreenCaptureEv> m_captureEvs;
    std::string m_fileName;  // the start of the screenshot's file name

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Starts the capture routine on this component; it ends after the frame.
    void Capture();
};

}  // namespace Quorvin::Pretend
