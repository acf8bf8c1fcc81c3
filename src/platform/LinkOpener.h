// Opening links outside the app. Only http, https and the store schemes
// "market:" and "itms-apps:" are let through; the backend starts the
// desktop's opener directly, never through a shell.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // `url` has already passed IsAllowed.
    virtual bool Open(const std::string& url) = 0;

    static bool IsAllowed(std::string_view url);
    static LinkOpener* Current();
    static void SetCurrent(LinkOpener* opener);
};

// Opens `url` through the current opener, behind the current link gate if
// there is one (true then means handed to the gate); refused schemes are logged.
bool OpenURL(std::string_view url);

}  // namespace platform
