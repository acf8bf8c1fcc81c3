/*
 * Matching events lead to Capture, which takes one of two routes. With m_area set, Photograph
 * waits for the end of the frame, works out a framed rectangle and renders the chosen subjects
 * into a texture of their own. Without it, the platform camera's routine captures the screen. Both
 * routes run as routines started on this component.
 */
#include "pretend/presentation/PtdScreenCapture.h"

#include "native/ICamera.h"
#include <algorithm>
#include <cmath>

#include "platform/FieldTypes.h"
#include "platform/RegionRender.h"
#include "platform/Runtime.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdScreenCapture)

bool PtdScreenCapture::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_captureEvs, [&](const ScreenCaptureEv&) { Capture(); });
}

void PtdScreenCapture::Capture() {
    if (m_area) {
        platform::Runtime::Current().StartRoutine(this, Photograph());
        return;
    }
    std::unique_ptr<Native::ICamera> camera = Native::CreatePlatformCamera(m_fileName);
    if (!camera) return;
    platform::Runtime::Current().StartRoutine(this, camera->CaptureScreen());
}

platform::Routine PtdScreenCapture::Photograph() {
    co_await platform::EndOfFrame{};
    // The reference is read again after the wait, because the rectangle may have gone since
    // Capture tested it.
    platform::RectTransform* area = m_area.get();
    if (!area) co_return;
    platform::Vector2 c[4];
    area->GetWorldCorners(c);
    const platform::Vector2 lo = c[0], hi = c[2];
    // The frame is added on both sides: a 200 by 100 area with m_frame 0.1 gains 20 left and right
    // and 10 above and below, so 240 by 120 before clamping.
    const float w = hi.x - lo.x, h = hi.y - lo.y, fx = w * m_frame, fy = h * m_frame;
    // The frame stays on the screen: beyond it nothing is drawn.
    const platform::Vector2 screen = platform::Runtime::Current().ScreenSize();
    const float x0 = std::max(0.0f, lo.x - fx), y0 = std::max(0.0f, lo.y - fy);
    const float x1 = std::min(screen.x, hi.x + fx), y1 = std::min(screen.y, hi.y + fy);
    // An area wholly off the screen clamps to an empty or inverted rectangle, and no photo is
    // made.
    if (x1 <= x0 || y1 <= y0) co_return;
    const platform::Rect framed{x0, y0, x1 - x0, y1 - y0};
    // Pixels per screen pixel: the picture's own, when there is one.
    float density = 1;
    // Density is measured against the unframed width: an 800 wide picture over a 400 wide area
    // gives 2, so a framed width of 440 becomes 880 pixels. The test on w avoids dividing by zero.
    if (platform::Image* img = m_resolution.get(); img && img->sprite && w > 0) density = img->sprite->rect().width / w;
    std::vector<const platform::GameObject*> subjects;
    for (const auto& s : m_subjects)
        if (const platform::GameObject* g = s.get()) subjects.push_back(g);
    std::unique_ptr<platform::Texture2D> photo = platform::RenderRegion(
        platform::Runtime::Current(), subjects, framed, static_cast<int>(std::lround(framed.width * density)),
        static_cast<int>(std::lround(framed.height * density)), {1, 1, 1, 1});
    if (photo) Native::KeepPhoto(*photo, m_fileName);
}

}  // namespace Quorvin::Pretend
