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
        return SimulatedAudio::Play(std::move(clip), volume, loop);
    }
    int Starts(const std::string& name) const {
        int n = 0;
        for (const auto& s : started) n += s == name;
        return n;
    }
    std::vector<std::string> started;
};

}  // namespace pftest
