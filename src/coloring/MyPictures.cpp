/*
 * Keeps the list of added pictures in a JSON record beside their image files, and repairs the two
 * when they disagree. Load comes first: it reads the record, or rebuilds the list from file names
 * when that fails, and then deletes files that belong to no listed picture. Add and Remove prepare
 * a changed copy of the record and adopt it only once it is on disk, so a failed write leaves the
 * list in memory as it was. Finished flags are the exception: they change in memory first and wait
 * for SaveIfChanged.
 */
#include "coloring/MyPictures.h"

#include "coloring/ColoringSaveTexture.h"
#include "platform/Files.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"

#include <algorithm>
#include <charconv>

namespace Puddlefern::Coloring {

namespace {

constexpr const char* kFolderName = "mypictures";
constexpr std::size_t kMaxRecordBytes = 64 << 10;
constexpr std::size_t kMaxArtBytes = 16 << 20;

// The id in a file name "<prefix><id>.png", or -1.
int IdOfFile(const std::string& name, const std::string& prefix) {
    // The name needs at least one character between prefix and extension, so "art.png" is refused
    // here.
    if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 || !name.ends_with(".png"))
        return -1;
    int id = -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - 4;
    auto r = std::from_chars(first, last, id);
    // The digits must reach right up to the extension: "art12.png" gives 12, "art12x.png" gives
    // -1. This also keeps "artthumb5.png" from passing as an "art" file.
    return r.ec == std::errc{} && r.ptr == last && id >= 0 ? id : -1;
}

std::shared_ptr<platform::Sprite> SpriteFromFile(const std::string& path) {
    auto bytes = platform::Files::ReadAllBytes(path, kMaxArtBytes);
    if (!bytes) {
        platform::Log::Error("my pictures: cannot read " + path);
        return nullptr;
    }
    // The 1 by 1 size is only a placeholder; the sprite takes its size from the texture after the
    // image is loaded.
    auto tex = std::make_shared<platform::Texture2D>(1, 1);
    tex->name = path;
    if (!tex->LoadImage(*bytes)) return nullptr;
    return platform::Sprite::Create(
        tex, platform::Rect{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())},
        platform::Vector2{0.5f, 0.5f});
}

// The files a picture may have, its own and those the canvas saves.
std::vector<std::string> FilesOf(int id) {
    const std::string game = std::to_string(MyPictures::kGameIndex), level = std::to_string(id);
    return {MyPictures::LineArtPath(id), MyPictures::LineArtThumbPath(id),
            ColoringSaveTexture::FilePath("texture", game, level), ColoringSaveTexture::FilePath("thumb", game, level)};
}

}  // namespace

std::string MyPictures::Folder() { return platform::Files::Combine(platform::Files::PersistentDataPath(), kFolderName); }
std::string MyPictures::RecordPath() { return platform::Files::Combine(Folder(), "pictures.txt"); }
std::string MyPictures::LineArtPath(int id) {
    return platform::Files::Combine(Folder(), "art" + std::to_string(id) + ".png");
}
std::string MyPictures::LineArtThumbPath(int id) {
    return platform::Files::Combine(Folder(), "artthumb" + std::to_string(id) + ".png");
}

std::string MyPictures::LevelText(int id) { return "my" + std::to_string(id); }

// The reverse of LevelText: "my12" gives 12, while "my", "my-3" and "my3a" are refused. id is
// written only on success.
bool MyPictures::ParseLevelText(const std::string& text, int& id) {
    if (text.size() < 3 || text.compare(0, 2, "my") != 0) return false;
    int value = -1;
    auto r = std::from_chars(text.data() + 2, text.data() + text.size(), value);
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || value < 0) return false;
    id = value;
    return true;
}

void MyPictures::Load() {
    // Emptied first because the duplicate and limit checks below look at the list as it grows.
    m_record = MyPicturesRecord{};
    m_changed = false;
    if (!platform::Files::DirectoryExists(Folder())) return;
    platform::Files::RemoveStaleTempFiles(Folder(), 0);
    bool read = false;
    if (auto text = platform::Files::ReadAllText(RecordPath(), kMaxRecordBytes)) {
        std::string error;
        MyPicturesRecord r;
        read = platform::JsonRecord::FromJson(*text, r, &error, RecordPath());
        if (read) {
            // Keep what makes sense: each id once, files that exist, at most the limit.
            for (const MyPicture& p : r.Pictures) {
                const bool seen = std::any_of(m_record.Pictures.begin(), m_record.Pictures.end(),
                                              [&](const MyPicture& q) { return q.Id == p.Id; });
                // Of two entries with the same id the first one kept wins.
                if (p.Id < 0 || seen || IsFull() || !platform::Files::Exists(LineArtPath(p.Id))) continue;
                m_record.Pictures.push_back(p);
                m_record.Pictures.back().Detail = std::clamp(p.Detail, 0, 2);
            }
            m_record.NextId = std::max(r.NextId, 0);
        } else {
            platform::Log::Error("my pictures: " + error + "; finding the pictures from their files");
        }
    }
    // Also reached when the record could not be read at all. File names carry only the id, so
    // detail falls back to 1 and the finished flags are lost.
    if (!read) {
        for (const std::string& name : platform::Files::ListFiles(Folder())) {
            const int id = IdOfFile(name, "art");
            if (id >= 0 && !IsFull()) m_record.Pictures.push_back({id, 1, false});
        }
        // Ids are handed out in rising order, so sorting by id restores the order in which the
        // pictures were added.
        std::sort(m_record.Pictures.begin(), m_record.Pictures.end(), [](auto& a, auto& b) { return a.Id < b.Id; });
    }
    // Keeps the next id above those in use: with pictures 3 and 7 and a stored NextId of 2, it
    // becomes 8. Otherwise Add could overwrite an existing picture's files.
    for (const MyPicture& p : m_record.Pictures) m_record.NextId = std::max(m_record.NextId, p.Id + 1);
    // Has to come last, since it deletes the files of ids missing from the list; run on the still
    // empty list it would delete the pictures themselves.
    RemoveStrayFiles();
}

void MyPictures::RemoveStrayFiles() const {
    const std::string game = std::to_string(kGameIndex) + "_";
    for (const std::string& name : platform::Files::ListFiles(Folder())) {
        int id = IdOfFile(name, "art");
        if (id < 0) id = IdOfFile(name, "artthumb");
        if (id < 0) id = IdOfFile(name, "texture" + game);
        if (id < 0) id = IdOfFile(name, "thumb" + game);
        // Names that fit none of the four patterns, such as the record's own, give -1 and are left
        // alone.
        if (id < 0 || Find(id)) continue;
        platform::Log::Info("my pictures: removing " + name + ", of no picture");
        platform::Files::Delete(platform::Files::Combine(Folder(), name));
    }
}

// Returns true when there is nothing to write. After a failed write m_changed stays set, so a
// later call tries again.
bool MyPictures::SaveIfChanged() {
    if (!m_changed) return true;
    if (!platform::Files::CreateDirectory(Folder()) ||
        !platform::Files::WriteAllText(RecordPath(), platform::JsonRecord::ToJson(m_record)))
        return false;
    m_changed = false;
    return true;
}

// The pointer leads into the record's vector, so don't hold on to it across Load, Add or Remove.
const MyPicture* MyPictures::Find(int id) const {
    for (const MyPicture& p : m_record.Pictures)
        if (p.Id == id) return &p;
    return nullptr;
}

bool MyPictures::Add(const platform::Texture2D& lineArt, int detail, std::string& error, int* idOut) {
    if (IsFull()) {
        error = "My pictures is full: remove one of its " + std::to_string(kMaxPictures) + " pictures first";
        return false;
    }
    if (!platform::Files::CreateDirectory(Folder())) {
        error = "cannot make the folder " + Folder();
        return false;
    }
    const int id = m_record.NextId;
    const std::vector<std::uint8_t> art = ColoringSaveTexture::EncodePicture(lineArt);
    const std::vector<std::uint8_t> thumb = ColoringSaveTexture::EncodePicture(ColoringSaveTexture::MakeThumbnail(lineArt));
    MyPicturesRecord next = m_record;
    next.NextId = id + 1;
    next.Pictures.push_back({id, std::clamp(detail, 0, 2), false});
    // The order matters: the record is written only after both images, so it does not name a
    // picture whose files failed to be written.
    const bool ok = !art.empty() && !thumb.empty() && platform::Files::WriteAllBytes(LineArtPath(id), art) &&
                    platform::Files::WriteAllBytes(LineArtThumbPath(id), thumb) &&
                    platform::Files::WriteAllText(RecordPath(), platform::JsonRecord::ToJson(next));
    if (!ok) {
        // Clears whatever part was written. m_record is untouched, so the next attempt uses the
        // same id.
        for (const std::string& path : FilesOf(id)) platform::Files::Delete(path);
        error = "the picture could not be stored in " + Folder();
        return false;
    }
    m_record = std::move(next);
    // The record just written was copied from m_record, so it already holds any finished flags
    // that were waiting.
    m_changed = false;
    if (idOut) *idOut = id;
    platform::Log::Info("my pictures: added picture " + std::to_string(id));
    return true;
}

// Works in the opposite order to Add: record first, files after. If the run ends in between, the
// leftover files are strays that the next Load deletes. NextId is kept, so the id is not handed
// out again. False can also mean that the picture is gone from the list but one of its files could
// not be deleted.
bool MyPictures::Remove(int id) {
    if (!Find(id)) return false;
    MyPicturesRecord next = m_record;
    std::erase_if(next.Pictures, [&](const MyPicture& p) { return p.Id == id; });
    if (!platform::Files::WriteAllText(RecordPath(), platform::JsonRecord::ToJson(next))) return false;
    m_record = std::move(next);
    bool all = true;
    // Delete stands before the && so that the remaining files are still tried after one fails.
    for (const std::string& path : FilesOf(id)) all = platform::Files::Delete(path) && all;
    platform::Log::Info("my pictures: removed picture " + std::to_string(id));
    return all;
}

bool MyPictures::IsFinished(int id) const {
    const MyPicture* p = Find(id);
    return p && p->Finished;
}

void MyPictures::SetFinished(int id) {
    // m_changed is set only when a flag really flips, so finishing a picture again causes no new
    // write.
    for (MyPicture& p : m_record.Pictures)
        if (p.Id == id && !p.Finished) p.Finished = m_changed = true;
}

// Reads and decodes the file on each call, so a caller that needs the sprite repeatedly should
// keep it. An unknown id gives null without touching the disk.
std::shared_ptr<platform::Sprite> MyPictures::LineArtSprite(int id) const {
    return Find(id) ? SpriteFromFile(LineArtPath(id)) : nullptr;
}

std::shared_ptr<platform::Sprite> MyPictures::LineArtThumbSprite(int id) const {
    return Find(id) ? SpriteFromFile(LineArtThumbPath(id)) : nullptr;
}

}  // namespace Puddlefern::Coloring
