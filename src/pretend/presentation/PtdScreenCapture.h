// A pretend component that takes a screenshot when one of its entries
// matches a received event: the platform's camera reads the finished frame
// and hands it to the platform, named after m_fileName and a new GUID.
#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "pretend/events/AudioVisualEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdScreenCapture : public PtdComponentActive {
    PF_COMPONENT(PtdScreenCapture)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_captureEvs", m_captureEvs);
        v("m_fileName", m_fileName);
        v("m_area", m_area);
        v("m_subjects", m_subjects);
        v("m_resolution", m_resolution);
        v("m_frame", m_frame);
    }
    std::vector<ScreenCaptureEv> m_captureEvs;
    std::string m_fileName;  // the start of the screenshot's file name
    // Optional: a photo of this part of the screen instead, with a frame of
    // m_frame times its size around it, showing only the graphics under
    // m_subjects, at the resolution of m_resolution's picture.
    platform::Ref<platform::RectTransform> m_area;
    std::vector<platform::Ref<platform::GameObject>> m_subjects;
    platform::Ref<platform::Image> m_resolution;
    float m_frame = 0;

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Starts the capture routine on this component; it ends after the frame.
    void Capture();

private:
    platform::Routine Photograph();
};

}  // namespace Quorvin::Pretend
