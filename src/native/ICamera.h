// A camera grabs the finished frame and hands it to the platform to keep. Its
// capture is a routine the caller starts on a component (Runtime::StartRoutine):
// it waits for the end of the frame, then reads and hands over the picture.
#pragma once

#include <memory>
#include <string>

#include "platform/Routine.h"
#include "platform/Texture2D.h"

namespace Quorvin::Native {

class ICamera {
public:
    virtual ~ICamera() = default;
    // The routine keeps what it needs itself: the camera may be gone before it runs.
    virtual platform::Routine CaptureScreen() = 0;
};

// The camera of the platform the app runs on: screenshots go to the native
// bridge, which keeps them among the user's pictures (the desktop) or in the
// data folder's "captures" (headless runs).
std::unique_ptr<ICamera> CreatePlatformCamera(std::string fileName);

// Hands a finished photo to the platform the same way, named `fileName`
// followed by a new GUID and ".png".
void KeepPhoto(const platform::Texture2D& photo, const std::string& fileName);

}  // namespace Quorvin::Native
