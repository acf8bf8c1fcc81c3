// The camera that hands its picture to the native bridge's "SaveScreenshot":
// the drawn screen as RGB, PNG-encoded and Base64-wrapped, under the name
// prefix + a new GUID + ".png", so every capture is a new file.
#pragma once

#include <string>

#include "native/ICamera.h"

namespace Quorvin::Native {

class CAndroidCamera : public ICamera {
public:
    explicit CAndroidCamera(std::string fileName);
    platform::Routine CaptureScreen() override;

    const std::string& FileName() const { return m_fileName; }

private:
    std::string m_fileName;  // prefix of the stored file's name
};

}  // namespace Quorvin::Native
