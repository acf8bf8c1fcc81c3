#include "platform/LinkOpener.h"

#include <cstdio>
#include <string>

#include "platform/LinkGate.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"

namespace platform {

namespace {

LinkOpener* g_opener = nullptr;
LinkGate* g_gate = nullptr;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `url` starts with `prefix` (lower case), ignoring case, and has something after it.
bool HasPrefix(std::string_view url, std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(url[i]) != prefix[i]) return false;
    return true;
}

// The link as it may appear in a log line: bytes that are not printable ASCII
// become \xNN, and a very long link is cut.
std::string Printable(std::string_view url) {
    constexpr std::size_t kMax = 200;
    std::string out;
    for (std::size_t i = 0; i < url.size() && i < kMax; ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        if (c > 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    if (url.size() > kMax) out += "...";
    return out;
}

}  // namespace

bool LinkOpener::IsAllowed(std::string_view url) {
    if (url.size() > 8192) return false;
    // Links are plain ASCII (anything else arrives percent-encoded); refusing every
    // other byte also keeps out control characters and Unicode spaces.
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    return HasPrefix(url, "http://") || HasPrefix(url, "https://") || HasPrefix(url, "market:") ||
           HasPrefix(url, "itms-apps:");
}

LinkGate* LinkGate::Current() { return g_gate; }
void LinkGate::SetCurrent(LinkGate* gate) { g_gate = gate; }

LinkOpener* LinkOpener::Current() {
    ProcessScope::Require("LinkOpener::Current");
    return g_opener;
}
void LinkOpener::SetCurrent(LinkOpener* opener) { g_opener = opener; }

bool OpenURL(std::string_view url) {
    if (!LinkOpener::IsAllowed(url)) {
        Log::Error("link refused: " + Printable(url));
        return false;
    }
    LinkOpener* opener = LinkOpener::Current();
    if (!opener) {
        Log::Error("no link opener, cannot open " + Printable(url));
        return false;
    }
    if (LinkGate* gate = LinkGate::Current()) {
        gate->Ask(std::string(url), [link = std::string(url)] {
            if (LinkOpener* o = LinkOpener::Current()) o->Open(link);
        });
        return true;
    }
    return opener->Open(std::string(url));
}

}  // namespace platform
