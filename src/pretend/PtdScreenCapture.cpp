/*
 * Starts a screenshot routine for a matching event. The camera is created anew for each capture,
 * so a changed m_fileName counts from the next one.
 */
#include "pretend/PtdScreenCapture.h"

#include "native/ICamera.h"
#include "platform/FieldTypes.h"
#include "platform/Runtime.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdScreenCapture)

bool PtdScreenCapture::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_captureEvs, [&](const ScreenCaptureEv&) { Capture(); });
}

void PtdScreenCapture::Capture() {
    std::unique_ptr<Native::ICamera> camera = Native::CreatePlatformCamera(m_fileName);
    // With no camera available the event passes without a picture.
    if (!camera) return;
    platform::Runtime::Current().StartRoutine(this, camera->CaptureScreen());
}

}  // namespace Quorvin::Pretend
