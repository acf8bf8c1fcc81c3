// A camera that grabs the frame and keeps nothing (a platform with no place to
// store captures).
#pragma once

#include "native/ICamera.h"

namespace Quorvin::Native {

class CIosCamera : public ICamera {
public:
    platform::Routine CaptureScreen() override;
};

}  // namespace Quorvin::Native
