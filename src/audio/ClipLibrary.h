// The clip tables of the audio managers: clips keyed by clip name, filled
// from a resources folder. A second clip of a name already taken is logged
// and left out, so the first one stays.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"

namespace Quorvin::Audio {

using ClipTable = std::map<std::string, std::shared_ptr<platform::AudioClip>, std::less<>>;

// Adds the clips in order; `owner` names the manager in log lines.
void AddClips(ClipTable& table, const std::vector<std::shared_ptr<platform::AudioClip>>& clips, std::string_view owner);
// Every clip of the resources folder, in name order, each handed to the sound
// output to get ready.
void LoadClips(ClipTable& table, std::string_view folder, std::string_view owner);

}  // namespace Quorvin::Audio
