/*
 * Carries out native calls by name, and finds the folders where screenshots are kept. A save
 * passes through argument count, file name, decoding and PNG signature before the folder is asked
 * for or made, so a refused picture leaves nothing on disk. The folder functions read the
 * environment and the user's dirs file anew at each call. The current bridge is a plain pointer
 * that this code never deletes, so whoever sets it keeps it alive.
 */
#include "platform/NativeBridge.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/Base64.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"

namespace platform {

namespace {

NativeBridge* g_bridge = nullptr;

// Five characters is the shortest name with something before ".png". Slashes and backslashes are
// outside the permitted set, so the name cannot lead out of the folder it is joined to: "a-1.png"
// passes, "../a.png" does not. A leading dot is refused too, which rules out hidden files.
bool IsPlainPngName(const std::string& name) {
    if (name.size() < 5 || name.size() > 200) return false;
    if (name.compare(name.size() - 4, 4, ".png") != 0) return false;
    for (char c : name) {
        bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return name.front() != '.';
}

// Compares only the eight signature bytes; the rest of the picture is not examined.
bool IsPng(const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8) return false;
    for (int i = 0; i < 8; ++i)
        if (bytes[static_cast<std::size_t>(i)] != kSignature[i]) return false;
    return true;
}

// An unset or empty HOME gives ".", so folders built on this can be relative.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : ".";
}

// The value of XDG_PICTURES_DIR in a user-dirs file: `XDG_PICTURES_DIR="$HOME/Pictures"`.
std::string PicturesFromDirsFile(const std::string& file) {
    // Read as every file is, so a FIFO in its place cannot hold the app.
    std::istringstream in(Files::ReadAllText(file, std::size_t{64} << 10).value_or(std::string()));
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    // The first line with a usable value wins; a malformed one is passed over and the search goes
    // on.
    while (std::getline(in, line)) {
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) value.pop_back();
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        // "$HOME" is five characters, so with HOME=/home/u the value "$HOME/Pictures" becomes
        // "/home/u" + "/Pictures". If HOME is unset it becomes "./Pictures", which the next check
        // refuses.
        if (value.rfind("$HOME", 0) == 0) value = HomeFolder() + value.substr(5);
        if (value.empty() || value.front() != '/') continue;  // only absolute folders count
        return value;
    }
    return {};
}

}  // namespace

NativeBridge* NativeBridge::Current() {
    ProcessScope::Require("NativeBridge::Current");
    return g_bridge;
}
void NativeBridge::SetCurrent(NativeBridge* bridge) { g_bridge = bridge; }

ScreenshotFolderBridge::ScreenshotFolderBridge(std::function<std::string()> folder) : m_folder(std::move(folder)) {}

bool ScreenshotFolderBridge::CallStatic(std::string_view method, std::span<const std::string> args) {
    if (method == "SaveScreenshot") {
        if (args.size() != 2) {
            Log::Error("native: SaveScreenshot takes a picture and a file name");
            return false;
        }
        return SaveScreenshot(args[0], args[1]);
    }
    Log::Error("native: unknown call " + std::string(method));
    return false;
}

std::optional<std::vector<std::uint8_t>> ScreenshotBytes(const std::string& base64Png, const std::string& fileName) {
    // The name is checked before decoding, so a bad one costs no work on the picture and its text
    // never reaches the later message.
    if (!IsPlainPngName(fileName)) {
        Log::Error("native: refused screenshot name \"" + fileName + "\"");
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes = Base64Decode(base64Png);
    if (!bytes || !IsPng(*bytes)) {
        Log::Error("native: screenshot " + fileName + " is not a PNG");
        return std::nullopt;
    }
    return bytes;
}

bool ScreenshotFolderBridge::SaveScreenshot(const std::string& base64Png, const std::string& fileName) {
    std::optional<std::vector<std::uint8_t>> bytes = ScreenshotBytes(base64Png, fileName);
    if (!bytes) return false;
    const std::string folder = m_folder ? m_folder() : std::string();
    if (folder.empty() || !Files::CreateDirectory(folder)) {
        Log::Error("native: cannot make the screenshot folder " + folder);
        return false;
    }
    const std::string path = folder + "/" + fileName;
    std::error_code ec;
    // With the error code given, a failed lookup does not throw but counts as no existing file,
    // and the write is tried.
    if (std::filesystem::exists(path, ec)) {
        Log::Error("native: screenshot " + path + " already exists");
        return false;
    }
    if (!Files::WriteAllBytes(path, *bytes)) return false;
    Log::Info("native: screenshot saved to " + path);
    return true;
}

int ScreenshotFolderBridge::RemoveStaleTempFiles() {
    const std::string folder = m_folder ? m_folder() : std::string();
    // Without a folder there is nothing to clear, and the empty path is never passed on.
    return folder.empty() ? 0 : Files::RemoveStaleTempFiles(folder, kStaleTempSeconds);
}

std::string UserPicturesFolder() {
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && env[0] == '/') return env;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty XDG_CONFIG_HOME is treated as unset, just as XDG_PICTURES_DIR is above.
    std::string configDir = config && config[0] == '/' ? std::string(config) : HomeFolder() + "/.config";
    std::string fromFile = PicturesFromDirsFile(configDir + "/user-dirs.dirs");
    if (!fromFile.empty()) return fromFile;
    return HomeFolder() + "/Pictures";
}

std::string DesktopCaptureFolder() { return UserPicturesFolder() + "/Puddlefern Colouring"; }

std::string HeadlessCaptureFolder() { return Files::PersistentDataPath() + "/captures"; }

}  // namespace platform
