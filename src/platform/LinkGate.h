// The check a link passes before it leaves the app. When a gate is set,
// OpenURL hands it every allowed link, and the gate opens the link only once
// a grown-up has answered it; without one, links open at once.
#pragma once

#include <functional>
#include <string>

namespace platform {

class LinkGate {
public:
    virtual ~LinkGate() = default;
    // Asks about `url`; calls `open` only when the answer was right.
    virtual void Ask(const std::string& url, std::function<void()> open) = 0;

    static LinkGate* Current();
    static void SetCurrent(LinkGate* gate);
};

}  // namespace platform
