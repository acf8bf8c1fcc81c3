// The colouring game's persister: "coloring.txt" (GameData), "drawing.txt"
// (DrawingChoices, written once a choice changed), the picture folders, the picture chosen in the level select, the
// per-picture "finished once" flags and the pictures played since the last rate prompt, and the lookup of line art and
// thumbnails among the picture resources.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "coloring/DrawingChoices.h"
#include "coloring/GameData.h"
#include "coloring/LevelData.h"
#include "coloring/MyPictures.h"
#include "core/IPersister.h"
#include "platform/Component.h"
#include "platform/Sprite.h"

namespace Puddlefern::Coloring {

class ColoringPersister : public platform::Component, public Quorvin::Serialization::IPersister<GameData> {
    PF_COMPONENT(ColoringPersister)
public:
    template <class V>
    void Fields(V& v) {
        v("m_levelDatas", m_levelDatas);
    }
    std::vector<LevelData> m_levelDatas;

    static constexpr int m_version = 1;
    static std::string GetPath();
    static std::string GetDrawingPath();

    // IPersister
    void Init(Quorvin::Serialization::IDataSerializer& serializer) override;
    bool Save(Quorvin::Serialization::IDataSerializer& serializer) override;
    void Reset(Quorvin::Serialization::IDataSerializer& serializer) override;
    void StartPersister(Quorvin::Serialization::GamePersisters&) override {}

    std::shared_ptr<platform::Sprite> GetGameLevelSprite() const;
    std::shared_ptr<platform::Sprite> GetGameLevelSprite(const std::string& level) const;
    std::shared_ptr<platform::Sprite> GetGameThumbSprite(const std::string& level) const;
    int GetTotalLevel() const;
    bool GetIsFirstTime() const;
    void SetIsFirstTime();
    void RecordSelectedLevel();
    int GetTotalSelectedLevel() const { return static_cast<int>(m_data.SelectedLevels.size()); }
    void ResetSelectedLevel();

    // Pictures coloured all over (book index, 0-based picture index).
    bool IsFinished(int gameIndex, int level) const;
    void SetFinished(int gameIndex, int level, bool finished);
    // The current book's size floor for regions that count (a share of the pixels).
    float MinRegionShare() const;
    bool IsHintDone(const std::string& hint) const;
    void SetHintDone(const std::string& hint);

    float SoundVolume() const { return m_data.Sfx; }
    void SetSoundVolume(float v) { m_data.Sfx = v; }
    float BGMVolume() const { return m_data.Bgm; }
    void SetBGMVolume(float v) { m_data.Bgm = v; }
    const GameData& Data() const { return m_data; }
    // The pictures a grown-up added; CurrentGameIndex MyPictures::kGameIndex plays them.
    MyPictures& GetMyPictures() { return m_myPictures; }
    // The drawing choices; a change is written with the next save.
    const DrawingChoices& Drawing() const { return m_drawing; }
    void SetDrawing(const DrawingChoices& choices);

    // Live only for the run.
    int CurrentLevelIndex = -1;
    int CurrentGroupIndex = 0;
    int CurrentGameIndex = 0;
    bool IsToStickerScene = false;

private:
    const LevelData* CurrentFolder() const;
    int FlagIndex() const;
    int TotalPictures() const;

    GameData m_data{m_version};
    MyPictures m_myPictures;
    DrawingChoices m_drawing;
    bool m_drawingChanged = false;
    Quorvin::Serialization::IDataSerializer* m_dataSerializer = nullptr;
};

}  // namespace Puddlefern::Coloring
