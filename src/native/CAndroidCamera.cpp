/*
 * Captures the drawn screen at the end of the frame, encodes it as PNG and passes it to the native
 * bridge as text. Finished photos take the same path from the encoding on.
 */
#include "native/CAndroidCamera.h"

#include <vector>

#include "platform/Base64.h"
#include "platform/Guid.h"
#include "platform/Log.h"
#include "platform/NativeBridge.h"
#include "platform/RenderDevice.h"

namespace Quorvin::Native {

namespace {

// The name is taken by value so that it lives in the routine itself, which may resume after the
// camera is gone.
platform::Routine CaptureToBridge(std::string fileName) {
    co_await platform::EndOfFrame{};
    std::unique_ptr<platform::Texture2D> frame = platform::ReadScreenPixels(platform::TextureFormat::RGB24);
    if (frame) KeepPhoto(*frame, fileName);
}

}  // namespace

void KeepPhoto(const platform::Texture2D& photo, const std::string& fileName) {
    std::vector<std::uint8_t> png = photo.EncodeToPNG();
    if (png.empty()) {
        platform::Log::Error("camera: the screen could not be encoded");
        return;
    }
    // The bridge call takes the picture first and the name second; the prefix is joined as it is,
    // with no separator before the GUID.
    std::vector<std::string> args{platform::Base64Encode(png), fileName + platform::Guid::NewGuid().ToString() + ".png"};
    platform::NativeBridge* bridge = platform::NativeBridge::Current();
    if (!bridge) {
        platform::Log::Error("camera: no native bridge to keep the screenshot");
        return;
    }
    bridge->CallStatic("SaveScreenshot", args);
}

CAndroidCamera::CAndroidCamera(std::string fileName) : m_fileName(std::move(fileName)) {}

platform::Routine CAndroidCamera::CaptureScreen() { return CaptureToBridge(m_fileName); }

std::unique_ptr<ICamera> CreatePlatformCamera(std::string fileName) {
    return std::make_unique<CAndroidCamera>(std::move(fileName));
}

}  // namespace Quorvin::Native
