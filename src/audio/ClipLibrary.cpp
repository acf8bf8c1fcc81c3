/*
 * Turns a resources folder into a table looked up by clip name, then passes the loaded clips to
 * the current audio device.
 */
#include "audio/ClipLibrary.h"

#include "platform/AudioDevice.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace Quorvin::Audio {

void AddClips(ClipTable& table, const std::vector<std::shared_ptr<platform::AudioClip>>& clips, std::string_view owner) {
    for (const auto& clip : clips) {
        if (!clip) continue;
        // For a name already taken, emplace changes nothing and returns false in second.
        if (!table.emplace(clip->name, clip).second)
            platform::Log::Error(std::string(owner) + ": two clips named " + clip->name + "; the first is kept");
    }
}

void LoadClips(ClipTable& table, std::string_view folder, std::string_view owner) {
    auto clips = platform::Resources::LoadAllAudioClips(folder);
    if (clips.empty())
        platform::Log::Error(std::string(owner) + ": no audio clips in the resources folder \"" + std::string(folder) +
                             "\"");
    AddClips(table, clips, owner);
    // Without a device the table is still filled; with one, clips left out as duplicates are
    // prepared too.
    if (auto* device = platform::AudioDevice::Current())
        for (const auto& clip : clips) device->Prepare(clip);
}

}  // namespace Quorvin::Audio
