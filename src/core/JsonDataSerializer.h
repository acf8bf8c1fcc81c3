// The state-file serializer: one compact JSON object per file, the record's
// fields by name in declaration order. A file that exists but does not hold a
// sound record is moved aside as "<file>.bad" and treated as missing; while it
// cannot be moved aside it is never written over. A record whose text is what
// the file already holds is not written again, and one larger than the
// reader accepts is refused (the previous file stays). Writes go through the
// background writer: at once and waited for, or, while asked to, in the
// background.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/IDataSerializer.h"

namespace Quorvin::Serialization {

class JsonDataSerializer final : public IDataSerializer {
public:
    bool Exists(const std::string& path) override;
    // Deletes the file when there is one; otherwise nothing.
    void Delete(const std::string& path) override;

    // Where a file that could not be read is kept.
    static std::string BadPath(const std::string& path) { return path + ".bad"; }
    // While true, saves are handed to the background writer and return at once
    // (a failed write is logged, and the next save of that file tries again).
    void SetWriteInBackground(bool background) { m_background = background; }

protected:
    bool SaveRecord(const RecordView& data, const std::string& path) override;
    bool LoadRecord(const RecordView& into, const std::string& path) override;

private:
    // True when the file is out of the way.
    bool MoveAside(const std::string& path, const std::string& why);
    static bool Rename(const std::string& from, const std::string& to, std::string& why);

    // Unreadable files that could not be moved aside: kept as they are until a
    // save can move them.
    std::set<std::string> m_held;
    // Per file: the text read from it or last handed to the writer (dropped
    // when that write failed), so an unchanged record is not written again.
    std::map<std::string, std::string> m_written;
    bool m_background = false;
    std::shared_ptr<char> m_life = std::make_shared<char>();  // outcomes arriving after the serializer are dropped
};

}  // namespace Quorvin::Serialization
