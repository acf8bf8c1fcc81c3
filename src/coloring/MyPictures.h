// The pictures a grown-up added ("My pictures"): a folder of their own in
// the data folder with a small record (the pictures in the order added, each
// with its first-finish flag), the line art and built-in thumbnail of each,
// adding one (all of its files or none) and removing one with every file it
// has, its coloured picture and thumbnail included. Their picture files use
// game index kGameIndex, so the canvas, the saved pictures and the level
// select treat them like the book's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Sprite.h"
#include "platform/Texture2D.h"

namespace Puddlefern::Coloring {

struct MyPicture {
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Detail", Detail);
        v("Finished", Finished);
    }
    int Id = 0;             // names its files; never reused
    int Detail = 1;         // the detail level the grown-up chose (0 fewer, 1 some, 2 more)
    bool Finished = false;  // its first finish was celebrated
};

struct MyPicturesRecord {
    template <class V>
    void Fields(V& v) {
        v("Ver", Ver);
        v("NextId", NextId);
        v("Pictures", Pictures);
    }
    int Ver = 1;
    int NextId = 0;
    std::vector<MyPicture> Pictures;  // in the order added
};

class MyPictures {
public:
    // Past any picture book of m_levelDatas, whose game indexes count from 0.
    static constexpr int kGameIndex = 99;
    static constexpr int kMaxPictures = 100;

    // "<data folder>/mypictures" and the files in it.
    static std::string Folder();
    static std::string RecordPath();              // "pictures.txt"
    static std::string LineArtPath(int id);       // "art<id>.png"
    static std::string LineArtThumbPath(int id);  // "artthumb<id>.png"
    // How the level select names an added picture ("my<id>"), and back.
    static std::string LevelText(int id);
    static bool ParseLevelText(const std::string& text, int& id);

    // Reads the record. A missing folder is no pictures; a record that cannot
    // be read is rebuilt from the line-art files found. Files of no picture in
    // the record (an add cut short) are removed.
    void Load();
    // Writes the record when a flag changed since it was last written.
    bool SaveIfChanged();

    const std::vector<MyPicture>& Pictures() const { return m_record.Pictures; }
    const MyPicture* Find(int id) const;
    bool IsFull() const { return static_cast<int>(m_record.Pictures.size()) >= kMaxPictures; }

    // Stores line art as a new picture at the end: its PNG, its thumbnail,
    // then the record. False with a reason when the book is full or a write
    // failed; nothing of it is then left behind.
    bool Add(const platform::Texture2D& lineArt, int detail, std::string& error, int* id = nullptr);
    // Takes the picture out of the record, then deletes its files.
    bool Remove(int id);

    bool IsFinished(int id) const;
    void SetFinished(int id);

    // From the files; null (logged) when they cannot be read.
    std::shared_ptr<platform::Sprite> LineArtSprite(int id) const;
    std::shared_ptr<platform::Sprite> LineArtThumbSprite(int id) const;

private:
    void RemoveStrayFiles() const;

    MyPicturesRecord m_record;
    bool m_changed = false;
};

}  // namespace Puddlefern::Coloring
