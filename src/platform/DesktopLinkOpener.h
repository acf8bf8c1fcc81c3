// The desktop's link opener: starts `xdg-open <url>` as a child process from an
// argument vector (posix_spawnp, no shell), so no character of a link can
// become a command. Links that LinkOpener::IsAllowed refuses never start it.
#pragma once

#include <string>

#include "platform/LinkOpener.h"

namespace platform {

class DesktopLinkOpener : public LinkOpener {
public:
    // `program` is looked up on PATH unless it contains a '/'.
    explicit DesktopLinkOpener(std::string program = "xdg-open");
    // False (and a log line) when the link is refused or the program cannot be started.
    bool Open(const std::string& url) override;

private:
    std::string m_program;
};

}  // namespace platform
