// The app's file access: the persistent data folder, path joining, reads with
// a size cap, and writes that are atomic (a failed write never destroys the
// previous file). Nothing here throws; failures return false/empty and log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files {
public:
    static constexpr std::size_t kDefaultMaxRead = std::size_t{64} << 20;

    // $XDG_DATA_HOME/puddlefern-colouring, else ~/.local/share/puddlefern-colouring,
    // unless overridden. The folder is created the first time it is asked for.
    static const std::string& PersistentDataPath();
    // Overrides the folder (tests, --data-dir); an empty text restores the default.
    static void SetPersistentDataPath(std::string path);

    // Joins with a single '/'; an absolute `b` replaces `a`, an empty side gives the other.
    static std::string Combine(std::string_view a, std::string_view b);

    static bool Exists(const std::string& path);  // a regular file (or a link to one)
    static bool DirectoryExists(const std::string& path);

    // Empty, without a log line, when the file does not exist (callers decide whether
    // that matters); empty with a log line when it cannot be read, exceeds maxBytes
    // or is not a regular file (a FIFO or a device is refused without blocking).
    static std::optional<std::string> ReadAllText(const std::string& path, std::size_t maxBytes = kDefaultMaxRead);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path,
                                                                 std::size_t maxBytes = kDefaultMaxRead);

    // Write to a temporary file beside the target, flush it to disk, then rename
    // it over the target: one sync of the file, and one of the folder when the
    // name is new. The containing folder must exist. On failure `error`
    // (when given) holds the errno that stopped it (ENOSPC: the device is full).
    static bool WriteAllText(const std::string& path, std::string_view text, int* error = nullptr);
    static bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, int* error = nullptr);

    // Tests: every write asks the hook first; a non-zero errno from it fails
    // that write as the disk would (nothing is written, the old file stays).
    // An empty hook lets every write through. Safe from any thread.
    using WriteHook = std::function<int(const std::string& path)>;
    static void SetWriteHook(WriteHook hook);

    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateDirectory(const std::string& path);
    // Deletes a file; a missing file counts as deleted. Refuses folders.
    static bool Delete(const std::string& path);
    // Names (not paths) of the regular files directly inside `dir`, sorted. A missing
    // folder gives empty quietly, an unreadable one empty with a log line.
    static std::vector<std::string> ListFiles(const std::string& dir);

    // The last modification of a file in nanoseconds of the file clock; empty
    // when there is no such file.
    static std::optional<std::int64_t> ModifiedTime(const std::string& path);
    // Whether `name` is one of the temporary files the atomic writes make
    // (".<target>.tmp-XXXXXX").
    static bool IsTempFileName(std::string_view name);
    // Deletes the temporary files of our writes directly inside `dir` that are
    // at least `minAgeSeconds` old (a write killed halfway leaves one behind).
    // Returns how many were removed.
    static int RemoveStaleTempFiles(const std::string& dir, int minAgeSeconds);
    // The same in `dir` and in the folders below it, `depth` levels down; links
    // to folders are not followed.
    static int RemoveStaleTempFilesBelow(const std::string& dir, int minAgeSeconds, int depth = 4);
};

}  // namespace platform
