// Addresses as outside text: the checks every address passes before it is
// used (links and downloads alike) and the form it takes in a log line.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// At most 8 KiB of printable ASCII with no spaces: anything else arrives
// percent-encoded, so refusing every other byte also keeps out control
// characters and Unicode spaces.
bool IsPlainAsciiUrl(std::string_view url);

// Whether `url` starts with `prefix` (given in lower case), ignoring case.
bool StartsWithNoCase(std::string_view url, std::string_view prefix);

// The address as it may appear in a log line: bytes that are not printable
// ASCII become \xNN, and a very long address is cut.
std::string PrintableUrl(std::string_view url);

}  // namespace platform
