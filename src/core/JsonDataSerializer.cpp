#include "core/JsonDataSerializer.h"

#include <filesystem>
#include <system_error>

#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace Quorvin::Serialization {

bool JsonDataSerializer::Exists(const std::string& path) { return platform::Files::Exists(path); }

void JsonDataSerializer::Delete(const std::string& path) {
    m_written.erase(path);
    if (platform::Files::Exists(path)) platform::Files::Delete(path);
}

bool JsonDataSerializer::SaveRecord(const RecordView& data, const std::string& path) {
    if (m_held.count(path)) {
        // The unreadable original is still in place: move it aside first, or keep it.
        if (Exists(path)) {
            std::string why;
            if (!Rename(path, BadPath(path), why)) {
                platform::Log::Error("state file " + path + " not saved: the unreadable file there is kept (" + why + ")");
                return false;
            }
            platform::Log::Error("state file " + path + " that could not be read is now kept as " + BadPath(path));
        }
        m_held.erase(path);
    }
    std::string text = data.ToJson();
    // A file the reader would refuse would lose everything in it at the next start.
    if (const std::size_t limit = platform::JsonLimits{}.maxBytes; text.size() > limit) {
        platform::Log::Error("state file " + path + " not saved: its " + std::to_string(text.size()) +
                             " bytes are more than the " + std::to_string(limit) +
                             " its reader accepts; the previous file is kept");
        return false;
    }
    if (auto it = m_written.find(path); it != m_written.end() && it->second == text && Exists(path)) return true;
    // The write is atomic: on failure the previous file stays as it was, and
    // the failure has been logged with the path and the reason.
    std::weak_ptr<char> life = m_life;
    auto saved = std::make_shared<bool>(false);
    auto done = [this, life, path, saved](const platform::WriteOutcome& outcome) {
        *saved = outcome.ok;
        if (!life.expired() && !outcome.ok) m_written.erase(path);
    };
    m_written[path] = text;
    std::vector<platform::FileWrite> files(1);
    files[0].path = path;
    files[0].bytes.assign(text.begin(), text.end());
    platform::BackgroundWriter& writer = platform::BackgroundWriter::Current();
    writer.Submit(path, std::move(files), std::move(done));
    if (m_background) return true;
    writer.Flush();
    return *saved;
}

bool JsonDataSerializer::LoadRecord(const RecordView& into, const std::string& path) {
    if (!Exists(path)) return false;
    auto text = platform::Files::ReadAllText(path);  // logs why it cannot be read
    if (!text) {
        MoveAside(path, "cannot be read");
        return false;
    }
    std::string error;
    if (!into.FromJson(*text, &error, std::filesystem::path(path).filename().string())) {
        MoveAside(path, error);
        return false;
    }
    m_written[path] = std::move(*text);
    return true;
}

bool JsonDataSerializer::Rename(const std::string& from, const std::string& to, std::string& why) {
    std::error_code ec;
    // Replaces an older file; a folder of that name is never replaced.
    if (std::filesystem::is_directory(to, ec))
        ec = std::make_error_code(std::errc::is_a_directory);
    else
        std::filesystem::rename(from, to, ec);
    if (ec) why = "cannot be moved to " + to + ": " + ec.message();
    return !ec;
}

bool JsonDataSerializer::MoveAside(const std::string& path, const std::string& why) {
    // Keep what the file held for inspection instead of writing defaults over it.
    // When it cannot be moved, the original stays where it is and saves will
    // not write over it.
    const std::string bad = BadPath(path);
    if (std::string failure; !Rename(path, bad, failure)) {
        platform::Log::Error("state file " + path + " is unusable (" + why + ") and " + failure + "; it is kept as it is");
        m_held.insert(path);
        return false;
    }
    platform::Log::Error("state file " + path + " is unusable (" + why + "), kept as " + bad);
    return true;
}

}  // namespace Quorvin::Serialization
