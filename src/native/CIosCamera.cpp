#include "native/CIosCamera.h"

#include "platform/RenderDevice.h"

namespace Quorvin::Native {

namespace {

platform::Routine GrabAndDrop() {
    co_await platform::EndOfFrame{};
    // The frame is read and let go at once: nothing is stored.
    std::unique_ptr<platform::Texture2D> frame = platform::ReadScreenPixels(platform::TextureFormat::RGB24);
    (void)frame;
}

}  // namespace

platform::Routine CIosCamera::CaptureScreen() { return GrabAndDrop(); }

}  // namespace Quorvin::Native
