// The native side of the app: calls the framework hands to the operating
// system by name, as a phone app hands them to its own native plug-in. The
// one call the app makes is "SaveScreenshot" (a PNG as Base64 text and a file
// name); on the desktop and in headless runs it is kept as a file in a folder,
// in a browser it is handed to the browser as a download.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class NativeBridge {
public:
    virtual ~NativeBridge() = default;
    // Runs the named call with its text arguments; false (and a log line) when
    // the call is unknown, its arguments are wrong or it fails.
    virtual bool CallStatic(std::string_view method, std::span<const std::string> args) = 0;

    static NativeBridge* Current();
    static void SetCurrent(NativeBridge* bridge);
};

// The picture of a "SaveScreenshot" call: its bytes when the file name is a
// plain base name ending in ".png" and the bytes are a PNG; else nothing (logged).
std::optional<std::vector<std::uint8_t>> ScreenshotBytes(const std::string& base64Png, const std::string& fileName);

// Keeps screenshots as PNG files in one folder, made when first needed.
// "SaveScreenshot"(base64Png, fileName): the file name must be a plain base
// name ending in ".png" and the bytes must be a PNG; the file is written
// atomically and never replaces an existing one.
class ScreenshotFolderBridge : public NativeBridge {
public:
    // `folder` is asked at every call (the data folder may be set later).
    explicit ScreenshotFolderBridge(std::function<std::string()> folder);
    bool CallStatic(std::string_view method, std::span<const std::string> args) override;
    bool SaveScreenshot(const std::string& base64Png, const std::string& fileName);
    // Clears the folder of our temporary files at least this old (a photo
    // write killed halfway leaves one); the app calls it at start. Returns how
    // many went.
    static constexpr int kStaleTempSeconds = 10;
    int RemoveStaleTempFiles();

private:
    std::function<std::string()> m_folder;
};

// The user's pictures folder: $XDG_PICTURES_DIR, else XDG_PICTURES_DIR from
// the user's dirs file ($XDG_CONFIG_HOME or ~/.config, "user-dirs.dirs"),
// else ~/Pictures.
std::string UserPicturesFolder();

// Where captures go: the desktop keeps them among the user's pictures under
// "Puddlefern Colouring/", headless runs in "<data folder>/captures/".
std::string DesktopCaptureFolder();
std::string HeadlessCaptureFolder();

}  // namespace platform
