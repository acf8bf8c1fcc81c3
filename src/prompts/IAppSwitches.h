// What the prompts read from the app's own system: which store the build is
// for and whether the privacy prompt is switched on. The app system
// implements it, so the prompts find it among the engine's systems without
// knowing the game above them.
#pragma once

namespace Prompts {

class IAppSwitches {
public:
    virtual ~IAppSwitches() = default;

    // The build is for the Amazon app store (its links are used).
    virtual bool IsAmazonBuild() const = 0;
    // False switches the privacy prompt off altogether.
    virtual bool IsPrivacyPromptActive() const = 0;
};

}  // namespace Prompts
