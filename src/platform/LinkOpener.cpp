/*
 * Checks a link, then passes it to whatever opens links. OpenURL refuses a disallowed link first,
 * then one for which no opener is set, and only then looks for a gate: with a gate the opening
 * waits for its answer, otherwise the opener runs at once. Opener and gate are two unowned global
 * pointers that may be null.
 */
#include "platform/LinkOpener.h"

#include <string>

#include "platform/LinkGate.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/UrlText.h"

namespace platform {

namespace {

LinkOpener* g_opener = nullptr;
LinkGate* g_gate = nullptr;

// Whether `url` starts with `prefix` (lower case), ignoring case, and has something after it.
bool HasPrefix(std::string_view url, std::string_view prefix) {
    return url.size() > prefix.size() && StartsWithNoCase(url, prefix);
}

}  // namespace

bool LinkOpener::IsAllowed(std::string_view url) {
    if (!IsPlainAsciiUrl(url)) return false;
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
        Log::Error("link refused: " + PrintableUrl(url));
        return false;
    }
    LinkOpener* opener = LinkOpener::Current();
    if (!opener) {
        Log::Error("no link opener, cannot open " + PrintableUrl(url));
        return false;
    }
    if (LinkGate* gate = LinkGate::Current()) {
        // The callback keeps its own copy of the link because `url` is only a view. It looks the
        // opener up again when it runs, since that may have been replaced or cleared meanwhile.
        gate->Ask(std::string(url), [link = std::string(url)] {
            if (LinkOpener* o = LinkOpener::Current()) o->Open(link);
        });
        return true;
    }
    return opener->Open(std::string(url));
}

}  // namespace platform
