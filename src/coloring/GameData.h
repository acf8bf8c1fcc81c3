// The colouring game's lasting state, stored in "coloring.txt": volumes, the
// per-picture "finished once" flags and the pictures played since the last
// rate prompt.
#pragma once

#include <string>
#include <vector>

namespace Puddlefern::Coloring {

class GameData {
public:
    GameData() = default;
    explicit GameData(int version) : Ver(version) {}

    template <class V>
    void Fields(V& v) {
        v("Ver", Ver);
        v("Bgm", Bgm);
        v("Sfx", Sfx);
        v("IsFirstTime", IsFirstTime);
        v("SelectedLevels", SelectedLevels);
        v("Finished", Finished);
        v("HintsDone", HintsDone);
    }

    int Ver = 1;
    float Bgm = 1;
    float Sfx = 1;
    std::vector<bool> IsFirstTime;
    std::vector<std::string> SelectedLevels;
    // "<book>_<picture>" of every picture coloured all over; a state file
    // written before these existed reads as none finished.
    std::vector<std::string> Finished;
    // The hints whose action the child has done ("fill", "sticker").
    std::vector<std::string> HintsDone;

    float BGMVolume() const { return Bgm; }
    void SetBGMVolume(float v) { Bgm = v; }
    float SoundVolume() const { return Sfx; }
    void SetSoundVolume(float v) { Sfx = v; }
};

}  // namespace Puddlefern::Coloring
