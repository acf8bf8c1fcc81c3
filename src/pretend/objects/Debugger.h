// The framework's debug-log hook for event traffic. It writes nothing;
// callers check Enabled() before building a text so that routing an event
// costs no formatting.
#pragma once

#include <string_view>

namespace Quorvin::Pretend::Debugger {

inline constexpr bool Enabled() { return false; }
inline void Log(std::string_view tag, std::string_view txt) {
    (void)tag;
    (void)txt;
}

}  // namespace Quorvin::Pretend::Debugger
