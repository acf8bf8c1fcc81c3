#include "platform/Files.h"

#include "platform/Log.h"
#include "platform/ProcessScope.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace platform {

namespace {

constexpr const char* kAppFolder = "puddlefern-colouring";

struct DataPathState {
    // Empty means that no folder has been chosen, so the default is worked out on the next
    // request.
    std::string path;
    bool ready = false;  // resolved and (attempted to be) created
};

DataPathState& DataPath() {
    static DataPathState state;
    return state;
}

// Tries an absolute XDG_DATA_HOME first, then HOME, then the user database, then /tmp. With
// XDG_DATA_HOME set to "data" and HOME to "/home/u", the relative value is skipped and the result
// is "/home/u/.local/share/puddlefern-colouring".
std::string DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdg && xdg[0] == '/') return Files::Combine(xdg, kAppFolder);
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] != '\0') {
        home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    } else {
        home = "/tmp";
    }
    return Files::Combine(Files::Combine(home, ".local/share"), kAppFolder);
}

std::string ErrnoText(int err) { return std::strerror(err); }

void LogFailure(const char* what, const std::string& path, const std::string& why) {
    Log::Error(std::string("cannot ") + what + " " + path + ": " + why);
}

// Reads a whole regular file into a string or byte vector.
template <typename Container>
std::optional<Container> ReadWhole(const std::string& path, std::size_t maxBytes) {
    // Opened without blocking: a FIFO or a device in a file's place would
    // otherwise hold the frame loop in open() for good. Only a regular file is read.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        int err = errno;
        if (err != ENOENT) LogFailure("read", path, ErrnoText(err));
        return std::nullopt;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        int err = errno;
        close(fd);
        LogFailure("read", path, ErrnoText(err));
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        LogFailure("read", path, S_ISDIR(st.st_mode) ? "is a folder" : "not a regular file");
        return std::nullopt;
    }
    if (int flags = fcntl(fd, F_GETFL); flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    auto tooLarge = [&] {
        LogFailure("read", path, "larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    };
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        close(fd);
        return tooLarge();
    }
    Container out;
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t used = 0;
    // The file may grow while we read; read until EOF, but never past the cap.
    for (;;) {
        if (used == out.size()) {
            if (out.size() > maxBytes) {
                close(fd);
                return tooLarge();
            }
            out.resize(std::min<std::size_t>(std::max<std::size_t>(out.size() * 2, 4096), maxBytes + 1));
        }
        ssize_t n = read(fd, out.data() + used, out.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            close(fd);
            LogFailure("read", path, ErrnoText(err));
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    close(fd);
    if (used > maxBytes) return tooLarge();
    out.resize(used);
    return out;
}

// Best effort: makes the rename itself durable. Failure here loses nothing the
// caller can act on, so it is not reported.
void SyncFolder(const std::string& dir) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

std::mutex& WriteHookLock() {
    static std::mutex lock;
    return lock;
}

Files::WriteHook& CurrentWriteHook() {
    static Files::WriteHook hook;
    return hook;
}

// The errno the test hook makes a write of `path` fail with; 0 without one.
int HookedFailure(const std::string& path) {
    std::lock_guard<std::mutex> hold(WriteHookLock());
    const Files::WriteHook& hook = CurrentWriteHook();
    return hook ? hook(path) : 0;
}

bool WriteAtomically(const std::string& path, const void* data, std::size_t size, int* error) {
    if (error) *error = 0;
    std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        LogFailure("write", path, "not a file path");
        if (error) *error = EINVAL;
        return false;
    }
    if (int hooked = HookedFailure(path); hooked != 0) {
        LogFailure("write", path, ErrnoText(hooked));
        if (error) *error = hooked;
        return false;
    }
    std::string prefix = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));

    // Same folder as the target so the rename cannot cross file systems. The
    // name is shortened so a long target name still leaves room for the suffix.
    std::string tmpl = prefix + "." + name.substr(0, 100) + ".tmp-XXXXXX";
    std::vector<char> tmpName(tmpl.begin(), tmpl.end());
    tmpName.push_back('\0');
    int fd = mkostemp(tmpName.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno;
        LogFailure("write", path, ErrnoText(errno));
        return false;
    }
    auto fail = [&](int err) {
        if (fd >= 0) close(fd);
        unlink(tmpName.data());
        if (error) *error = err;
        LogFailure("write", path, ErrnoText(err));
        return false;
    };

    const auto* p = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Keep the permissions a replaced file had; a new file gets the usual ones.
    struct stat old {};
    const bool replaces = stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    mode_t mode = replaces ? (old.st_mode & 07777) : 0644;
    if (fchmod(fd, mode) != 0) return fail(errno);
    if (fsync(fd) != 0) return fail(errno);
    int closed = close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (rename(tmpName.data(), path.c_str()) != 0) return fail(errno);
    // A new name is made durable with the folder's own sync. A replaced file
    // needs none: its data was synced before the rename, and a crash that
    // loses the rename leaves the previous whole file, as if the write had
    // come a moment later.
    if (!replaces) SyncFolder(folder);
    return true;
}

}  // namespace

const std::string& Files::PersistentDataPath() {
    ProcessScope::Require("Files::PersistentDataPath");
    DataPathState& state = DataPath();
    if (!state.ready) {
        if (state.path.empty()) state.path = DefaultDataPath();
        // Set before the folder is created, so a failed creation is logged once and not tried
        // again on each call.
        state.ready = true;
        if (!DirectoryExists(state.path)) CreateDirectory(state.path);
    }
    return state.path;
}

// Nothing is created here; the next request for the path does that. References handed out earlier
// refer to this same string and see the new value.
void Files::SetPersistentDataPath(std::string path) {
    DataPathState& state = DataPath();
    state.path = std::move(path);
    state.ready = false;
}

std::string Files::Combine(std::string_view a, std::string_view b) {
    // The two empty checks must stay ahead of front() and back(), which are undefined on empty
    // text.
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    if (b.front() == '/') return std::string(b);
    std::string out(a);
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

bool Files::Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Files::DirectoryExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> Files::ReadAllText(const std::string& path, std::size_t maxBytes) {
    return ReadWhole<std::string>(path, maxBytes);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const std::string& path, std::size_t maxBytes) {
    return ReadWhole<std::vector<std::uint8_t>>(path, maxBytes);
}

bool Files::WriteAllText(const std::string& path, std::string_view text, int* error) {
    return WriteAtomically(path, text.data(), text.size(), error);
}

bool Files::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, int* error) {
    return WriteAtomically(path, bytes.data(), bytes.size(), error);
}

void Files::SetWriteHook(WriteHook hook) {
    std::lock_guard<std::mutex> hold(WriteHookLock());
    CurrentWriteHook() = std::move(hook);
}

bool Files::CreateDirectory(const std::string& path) {
    if (path.empty()) {
        LogFailure("create folder", path, "empty path");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The folder's presence decides the result, not the error code, so it also counts as success
    // when another process creates it at the same moment.
    if (DirectoryExists(path)) return true;
    LogFailure("create folder", path, ec ? ec.message() : "a file is in the way");
    return false;
}

bool Files::Delete(const std::string& path) {
    struct stat st {};
    // lstat looks at a link itself, so a dangling link can be deleted, and a link to a folder is
    // removed instead of refused. ENOTDIR means a parent in the path is a plain file, so the
    // target cannot exist.
    if (lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return true;
        LogFailure("delete", path, ErrnoText(errno));
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        LogFailure("delete", path, "is a folder");
        return false;
    }
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        LogFailure("delete", path, ErrnoText(errno));
        return false;
    }
    return true;
}

std::vector<std::string> Files::ListFiles(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) {
        // Like a missing file, a missing folder simply holds nothing.
        if (ec != std::errc::no_such_file_or_directory) LogFailure("list", dir, ec.message());
        return names;
    }
    for (const std::filesystem::directory_iterator end; it != end;) {
        std::error_code typeEc;
        if (it->is_regular_file(typeEc)) names.push_back(it->path().filename().string());
        // The ++ operator would throw on a read error; this form reports it through ec. A listing
        // that breaks off is dropped whole, so callers do not mistake part of a folder for all of
        // it.
        it.increment(ec);
        if (ec) {
            LogFailure("list", dir, ec.message());
            return {};
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::int64_t> Files::ModifiedTime(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    // A file changed at 2 s and 5 ns gives 2000000005.
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

bool Files::IsTempFileName(std::string_view name) {
    // mkostemp fills the six X of ".<name>.tmp-XXXXXX" with letters and digits.
    constexpr std::string_view kMark = ".tmp-";
    constexpr std::size_t kRandom = 6;
    // The shortest match has 13 characters: the dot, one name character, the 5 of the mark and 6
    // random ones. For ".a.tmp-Ab12Cd" the mark is expected at 13 - 6 - 5 = 2.
    if (name.size() < 1 + 1 + kMark.size() + kRandom || name.front() != '.') return false;
    const std::size_t mark = name.size() - kRandom - kMark.size();
    if (name.substr(mark, kMark.size()) != kMark) return false;
    return std::all_of(name.end() - kRandom, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

int Files::RemoveStaleTempFiles(const std::string& dir, int minAgeSeconds) {
    // Whole seconds only, so an age can come out up to a second short and a file is kept a little
    // longer. One written at 100.4 s and checked at 110.9 s counts as 9.6 s old, and a minimum of
    // 10 keeps it.
    const std::int64_t now = static_cast<std::int64_t>(time(nullptr)) * 1'000'000'000;
    int removed = 0;
    for (const std::string& name : ListFiles(dir)) {
        if (!IsTempFileName(name)) continue;
        const std::string path = Combine(dir, name);
        auto modified = ModifiedTime(path);
        // No time means the file vanished after the listing, often because its write finished and
        // renamed it. The age limit spares writes still in progress.
        if (!modified || now - *modified < static_cast<std::int64_t>(minAgeSeconds) * 1'000'000'000) continue;
        if (unlink(path.c_str()) == 0) {
            ++removed;
        } else if (errno != ENOENT) {
            LogFailure("delete", path, ErrnoText(errno));
        }
    }
    if (removed > 0) Log::Info("removed " + std::to_string(removed) + " unfinished temporary file(s) from " + dir);
    return removed;
}

int Files::RemoveStaleTempFilesBelow(const std::string& dir, int minAgeSeconds, int depth) {
    int removed = RemoveStaleTempFiles(dir, minAgeSeconds);
    if (depth <= 0) return removed;
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) return removed;  // a missing or unreadable folder was reported above, or is simply empty
    std::vector<std::string> folders;
    for (const std::filesystem::directory_iterator end; it != end;) {
        std::error_code typeEc;
        // Links are not followed: only folders that are really below this one.
        if (it->is_directory(typeEc) && !it->is_symlink(typeEc)) folders.push_back(it->path().string());
        it.increment(ec);
        if (ec) break;
    }
    std::sort(folders.begin(), folders.end());
    for (const std::string& folder : folders) removed += RemoveStaleTempFilesBelow(folder, minAgeSeconds, depth - 1);
    return removed;
}

}  // namespace platform
