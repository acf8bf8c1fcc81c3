// A sound output that keeps time like the headless one and remembers which
// clips it started, for tests of what plays when.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/software/SimulatedAudio.h"

namespace pftest {

class RecordingAudio : public platform::SimulatedAudio {
public:
    int Play(std::shared_ptr<platform::AudioClip> clip, float volume, bool loop) override {
        started.push_back(clip ? clip->name : std::string());
        lastVoice = SimulatedAudio::Play(std::move(clip), volume, loop);
        return lastVoice;
    }
    // The volume the last started voice is heard at now (0 once it stopped).
    float Heard() const { return Volume(lastVoice); }
    int Starts(const std::string& name) const {
        int n = 0;
        for (const auto& s : started) n += s == name;
        return n;
    }
    std::vector<std::string> started;
    int lastVoice = 0;
};

}  // namespace pftest
