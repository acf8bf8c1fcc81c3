/*
 * Holds the progress through the picture books and finds the sprites of the picture currently
 * chosen. Game data and drawing choices go through the serializer into separate files, while added
 * pictures are stored by m_myPictures. Init has to come first, as it loads all three; later
 * changes to the game data reach the disk through Save. CurrentGameIndex and CurrentLevelIndex
 * choose the picture, and the value MyPictures::kGameIndex sends sprite and flag lookups to the
 * added pictures instead of a book's folder.
 */
#include "coloring/ColoringPersister.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "coloring/Constants.h"
#include "core/IDataSerializer.h"
#include "platform/FieldTypes.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringPersister)

std::string ColoringPersister::GetPath() {
    return platform::Files::Combine(platform::Files::PersistentDataPath(), Constants::FilenameDataGame);
}

// A negative total counts as zero, and the sum is made in a wider type and capped at the largest
// int, so it cannot overflow.
int ColoringPersister::TotalPictures() const {
    long long total = 0;
    for (const auto& l : m_levelDatas) total += std::max(0, l.m_totalLevel);
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

std::string ColoringPersister::GetDrawingPath() {
    return platform::Files::Combine(platform::Files::PersistentDataPath(), "drawing.txt");
}

void ColoringPersister::SetDrawing(const DrawingChoices& choices) {
    m_drawing = choices;
    m_drawingChanged = true;
}

void ColoringPersister::Init(Quorvin::Serialization::IDataSerializer& serializer) {
    m_dataSerializer = &serializer;
    // Defaults go in first, so a missing or unreadable drawing file still leaves usable choices.
    m_drawing = DrawingChoices();
    m_drawingChanged = false;
    if (serializer.Exists(GetDrawingPath()))
        if (auto loaded = serializer.Load<DrawingChoices>(GetDrawingPath())) m_drawing = *loaded;
    // The flag list is only lengthened here: 40 stored flags with 48 pictures gain 8, while a list
    // longer than the picture count is not cut.
    if (auto loaded = serializer.Load<GameData>(GetPath())) {
        m_data = std::move(*loaded);
        // Pictures added since the file was written start as not finished.
        if (static_cast<int>(m_data.IsFirstTime.size()) < TotalPictures())
            m_data.IsFirstTime.resize(static_cast<size_t>(TotalPictures()), false);
    } else {
        platform::Log::Info("data doesnt exist, create new");
        Reset(serializer);
    }
    CurrentLevelIndex = -1;
    m_myPictures.Load();
}

// Lays the flags of all books end to end in one list, the order FlagIndex counts on: books of 10
// and 12 pictures give 22 flags. The new data is saved at once.
void ColoringPersister::Reset(Quorvin::Serialization::IDataSerializer& serializer) {
    m_data = GameData(m_version);
    for (const auto& l : m_levelDatas)
        m_data.IsFirstTime.insert(m_data.IsFirstTime.end(), std::max(0, l.m_totalLevel), false);
    Save(serializer);
}

bool ColoringPersister::Save(Quorvin::Serialization::IDataSerializer& serializer) {
    // Called on its own line, because as the right side of the && below it would be skipped
    // whenever the game data failed to save.
    const bool mine = m_myPictures.SaveIfChanged();
    // The mark is cleared only after a successful write, so a refused one is tried again by the
    // next Save.
    if (m_drawingChanged && serializer.Save(m_drawing, GetDrawingPath())) m_drawingChanged = false;
    return serializer.Save(m_data, GetPath()) && mine;
}

const LevelData* ColoringPersister::CurrentFolder() const {
    if (CurrentGameIndex < 0 || static_cast<size_t>(CurrentGameIndex) >= m_levelDatas.size()) return nullptr;
    return &m_levelDatas[static_cast<size_t>(CurrentGameIndex)];
}

std::shared_ptr<platform::Sprite> ColoringPersister::GetGameLevelSprite() const {
    return GetGameLevelSprite(std::to_string(CurrentLevelIndex));
}

namespace {
// The whole text has to be a number: "12" is accepted, while "12a", " 12" and an empty text are
// refused.
bool ParseLevel(const std::string& text, int& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size();
}
}  // namespace

std::shared_ptr<platform::Sprite> ColoringPersister::GetGameLevelSprite(const std::string& level) const {
    int n = 0;
    if (CurrentGameIndex == MyPictures::kGameIndex) return ParseLevel(level, n) ? m_myPictures.LineArtSprite(n) : nullptr;
    const LevelData* folder = CurrentFolder();
    if (!folder || !ParseLevel(level, n)) {
        platform::Log::Error("no picture \"" + level + "\" in the current picture book");
        return nullptr;
    }
    // Levels count from 0 but the files from 1, so level "4" loads the sprite named 5. The wider
    // type keeps the addition from overflowing at the largest int.
    return platform::Resources::LoadSprite(folder->m_levelFolder + "/" + std::to_string(static_cast<long long>(n) + 1));
}

std::shared_ptr<platform::Sprite> ColoringPersister::GetGameThumbSprite(const std::string& level) const {
    int n = 0;
    if (CurrentGameIndex == MyPictures::kGameIndex)
        return ParseLevel(level, n) ? m_myPictures.LineArtThumbSprite(n) : nullptr;
    const LevelData* folder = CurrentFolder();
    if (!folder || !ParseLevel(level, n)) {
        platform::Log::Error("no thumbnail \"" + level + "\" in the current picture book");
        return nullptr;
    }
    return platform::Resources::LoadSprite(folder->m_levelFolder + "/thumb/" +
                                           std::to_string(static_cast<long long>(n) + 1));
}

int ColoringPersister::GetTotalLevel() const {
    const LevelData* folder = CurrentFolder();
    return folder ? folder->m_totalLevel : 0;
}

// Adds up the pictures of the books before the current one: with books of 10 and 12 pictures,
// level 3 of the book at index 2 has flag 25.
int ColoringPersister::FlagIndex() const {
    // Summed wide: a flag index past what an int holds is no flag at all.
    long long index = CurrentLevelIndex;
    for (int i = 0; i < CurrentGameIndex && static_cast<size_t>(i) < m_levelDatas.size(); ++i)
        index += m_levelDatas[static_cast<size_t>(i)].m_totalLevel;
    return index > std::numeric_limits<int>::max() ? -1 : static_cast<int>(index);
}

// True means that SetIsFirstTime has been called for this picture; one never marked, or without a
// flag, gives false.
bool ColoringPersister::GetIsFirstTime() const {
    // An added picture keeps its flag in its own record, so the book's flags never move.
    if (CurrentGameIndex == MyPictures::kGameIndex) return m_myPictures.IsFinished(CurrentLevelIndex);
    const int i = FlagIndex();
    if (i < 0 || static_cast<size_t>(i) >= m_data.IsFirstTime.size()) return false;
    return m_data.IsFirstTime[static_cast<size_t>(i)];
}

void ColoringPersister::SetIsFirstTime() {
    if (CurrentGameIndex == MyPictures::kGameIndex) {
        m_myPictures.SetFinished(CurrentLevelIndex);
        return;
    }
    const int i = FlagIndex();
    if (i < 0) return;
    // Grows the list just far enough for this flag, with any gap before it filled with false.
    if (static_cast<size_t>(i) >= m_data.IsFirstTime.size()) m_data.IsFirstTime.resize(static_cast<size_t>(i) + 1, false);
    m_data.IsFirstTime[static_cast<size_t>(i)] = true;
}

void ColoringPersister::RecordSelectedLevel() {
    const std::string level = std::to_string(CurrentLevelIndex);
    if (std::find(m_data.SelectedLevels.begin(), m_data.SelectedLevels.end(), level) == m_data.SelectedLevels.end())
        m_data.SelectedLevels.push_back(level);
}

void ColoringPersister::ResetSelectedLevel() {
    m_data.SelectedLevels.clear();
    // Before Init there is no serializer, and the list is then cleared in memory only.
    if (m_dataSerializer) Save(*m_dataSerializer);
}

namespace {
// The underscore keeps pairs apart that would otherwise run together: 1 and 12 give "1_12", 11 and
// 2 give "11_2".
std::string PictureKey(int gameIndex, int level) { return std::to_string(gameIndex) + "_" + std::to_string(level); }
}  // namespace

bool ColoringPersister::IsFinished(int gameIndex, int level) const {
    const std::string key = PictureKey(gameIndex, level);
    return std::find(m_data.Finished.begin(), m_data.Finished.end(), key) != m_data.Finished.end();
}

// Takes the picture as arguments and does not depend on the current one. A key is added only when
// absent, so erasing a single entry is enough to unmark it.
void ColoringPersister::SetFinished(int gameIndex, int level, bool finished) {
    if (level < 0) return;
    const std::string key = PictureKey(gameIndex, level);
    auto it = std::find(m_data.Finished.begin(), m_data.Finished.end(), key);
    if (finished && it == m_data.Finished.end()) m_data.Finished.push_back(key);
    if (!finished && it != m_data.Finished.end()) m_data.Finished.erase(it);
}

float ColoringPersister::MinRegionShare() const {
    const LevelData* folder = CurrentFolder();
    return folder ? folder->m_minRegionShare : LevelData::kDefaultMinRegionShare;
}

bool ColoringPersister::IsHintDone(const std::string& hint) const {
    return std::find(m_data.HintsDone.begin(), m_data.HintsDone.end(), hint) != m_data.HintsDone.end();
}

void ColoringPersister::SetHintDone(const std::string& hint) {
    if (!IsHintDone(hint)) m_data.HintsDone.push_back(hint);
}

}  // namespace Puddlefern::Coloring
