// Screen capture: the drawn frame reaches the native bridge as a PNG under a
// new name, and the bridge keeps only plain PNG files in its folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "native/CAndroidCamera.h"
#include "native/CIosCamera.h"
#include "platform/Base64.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/NativeBridge.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Texture2D.h"
#include "platform/UiRenderer.h"
#include "platform/software/SoftwareRenderer.h"

namespace {

using namespace platform;
using Quorvin::Native::CAndroidCamera;
using Quorvin::Native::CIosCamera;

struct TempDir {
    std::string path;
    TempDir() {
        char tmpl[] = "/tmp/pf-camera-XXXXXX";
        // mkdtemp writes the unique name into its argument, so the template must be a writable
        // array. The string copies it before the array goes out of scope.
        path = mkdtemp(tmpl);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

// A folder that does not exist gives an empty list, since the error code overload does not throw
// on opening it. Names are sorted because directory order is unspecified, and dot files are listed
// too.
std::vector<std::string> FilesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Holds a 40 x 30 software screen with one red box on a canvas, and a bridge that saves into a
// subfolder of a temporary folder. Members are built in the order of their declaration, so runtime
// and device must stay above ui, which takes both. The bridge's function reads folder.path when it
// is called.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() : device(40, 30), ui(runtime, device), bridge([this] { return folder.path + "/shots"; }) {
        runtime.NewEmptyScene("Test");
        runtime.SetScreenSize({40, 30});
        runtime.SetRenderStage(&ui);
        RenderDevice::SetCurrent(&device);
        NativeBridge::SetCurrent(&bridge);
        GameObject* canvas = runtime.ActiveScene()->CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        runtime.LayoutRootCanvases();
        GameObject* box = runtime.ActiveScene()->CreateObject("Box", canvas);
        box->transform()->SetSizeDelta({20, 10});
        image = box->AddComponent<Image>();
        image->color = Color(1, 0, 0, 1);
    }
    // The current device, bridge and render stage are pointers to members of this fixture. They
    // are cleared here because the body runs before the members are destroyed, so none is left
    // pointing at a dead object.
    ~CameraTest() override {
        RenderDevice::SetCurrent(nullptr);
        NativeBridge::SetCurrent(nullptr);
        runtime.SetRenderStage(nullptr);
    }
    std::string Shots() const { return folder.path + "/shots"; }

    TempDir folder;
    Runtime runtime;
    SoftwareRenderer device;
    UiRenderer ui;
    ScreenshotFolderBridge bridge;
    Image* image = nullptr;
};

TEST_F(CameraTest, ACaptureKeepsTheFrameOfItsOwnFrameOnceDrawnUnderANewName) {
    // With red already on the screen, a capture that took the previous frame would show up in the
    // colour check at the end.
    runtime.Step(1 / 60.0f);  // red drawn
    CAndroidCamera camera("coloring_");
    runtime.StartRoutine(image, camera.CaptureScreen());
    image->color = Color(0, 0, 1, 1);  // changed later in the same frame
    // Starting the routine must not write at once: the file may only appear after the frame is
    // drawn in the next Step.
    EXPECT_TRUE(FilesIn(Shots()).empty());
    runtime.Step(1 / 60.0f);

    std::vector<std::string> names = FilesIn(Shots());
    ASSERT_EQ(names.size(), 1u);
    // regex_match must cover the whole name: the prefix, lower-case hex groups of 8, 4, 4, 4 and
    // 12 digits, and the extension.
    EXPECT_TRUE(std::regex_match(names[0],
                                 std::regex("coloring_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.png")))
        << names[0];
    auto bytes = Files::ReadAllBytes(Shots() + "/" + names[0]);
    ASSERT_TRUE(bytes);
    Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(*bytes));
    int w = 0, h = 0;
    // ReadPixels fills w and h, which then set the bounds of the comparison.
    std::vector<std::uint8_t> drawn = device.ReadPixels(w, h);
    ASSERT_EQ(shot.width(), w);
    ASSERT_EQ(shot.height(), h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color32 p = shot.GetPixel32(x, y);
            // Four bytes per pixel, row after row: with w = 40, pixel (20, 15) starts at (15 * 40
            // + 20) * 4 = 2480.
            const std::uint8_t* d = &drawn[static_cast<std::size_t>((y * w + x) * 4)];
            ASSERT_EQ(p.r, d[0]);
            ASSERT_EQ(p.g, d[1]);
            ASSERT_EQ(p.b, d[2]);
            // Alpha is checked against 255 and not against the drawn frame, so the saved picture
            // has to be opaque.
            ASSERT_EQ(p.a, 255);
        }
    EXPECT_EQ(shot.GetPixel32(20, 15), (Color32{0, 0, 255, 255})) << "the blue of the frame the capture started in";
}

TEST_F(CameraTest, TwoCapturesKeepTwoFilesAndTheCameraMayGoBeforeItsRoutineRuns) {
    runtime.Step(1 / 60.0f);
    {
        // Both cameras are destroyed at the end of this block, before the Step that saves the
        // pictures, so their routines must not depend on the camera objects. The equal prefix
        // leaves only the generated part to tell the names apart.
        CAndroidCamera a("coloring_"), b("coloring_");
        runtime.StartRoutine(image, a.CaptureScreen());
        runtime.StartRoutine(image, b.CaptureScreen());
    }
    runtime.Step(1 / 60.0f);
    std::vector<std::string> names = FilesIn(Shots());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0], names[1]);
}

TEST_F(CameraTest, TheCameraThatKeepsNothingWritesNothing) {
    runtime.Step(1 / 60.0f);
    CIosCamera camera;
    runtime.StartRoutine(image, camera.CaptureScreen());
    runtime.Step(1 / 60.0f);
    EXPECT_TRUE(FilesIn(Shots()).empty());
    // No file alone could also mean a routine still waiting; a count of zero shows that it ended.
    EXPECT_EQ(runtime.RoutineCount(), 0u);
}

TEST(ScreenshotFolderBridge, KeepsOnlyPlainPngNamesAndPngBytes) {
    TempDir dir;
    ScreenshotFolderBridge bridge([&] { return dir.path; });
    Texture2D tex(2, 2);
    const std::string png = Base64Encode(tex.EncodeToPNG());
    // Valid Base64 that decodes to nine bytes, one more than a PNG signature, so the content has
    // to be what gets it refused, not its length.
    std::vector<std::uint8_t> notPngBytes{'h', 'e', 'l', 'l', 'o', '!', '!', '!', '!'};
    const std::string notPng = Base64Encode(notPngBytes);
    struct Case {
        std::string method;
        std::vector<std::string> args;
        bool ok;
    };
    // The cases share one folder and run in order: the second is refused only because the first
    // has already saved that name.
    const Case cases[] = {
        {"SaveScreenshot", {png, "coloring_1.png"}, true},
        {"SaveScreenshot", {png, "coloring_1.png"}, false},  // never over an earlier one
        {"SaveScreenshot", {png, "../escape.png"}, false},
        {"SaveScreenshot", {png, "a/b.png"}, false},
        {"SaveScreenshot", {png, ".hidden.png"}, false},
        {"SaveScreenshot", {png, "picture.txt"}, false},
        {"SaveScreenshot", {png, ""}, false},
        {"SaveScreenshot", {notPng, "coloring_2.png"}, false},
        {"SaveScreenshot", {"not base64!", "coloring_3.png"}, false},
        {"SaveScreenshot", {png}, false},
        {"DeleteEverything", {png, "coloring_4.png"}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(bridge.CallStatic(c.method, c.args), c.ok) << c.method << " " << c.args.back();
    // Refused calls must leave nothing behind, not even a partial or hidden file, which FilesIn
    // would list.
    EXPECT_EQ(FilesIn(dir.path), std::vector<std::string>{"coloring_1.png"});
    std::error_code ec;
    // FilesIn looks only inside the folder, so a file written to its parent needs a check of its
    // own.
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/../escape.png", ec));
}

TEST(ScreenshotFolderBridge, ClearsOldTemporaryFilesOfKilledPhotoWritesOnly) {
    TempDir dir;
    ScreenshotFolderBridge bridge([&] { return dir.path; });
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    // Only the first name is both temporary and old. The second is temporary but keeps its fresh
    // time, and the last two are old but have ordinary names.
    for (const char* name : {".coloring_1.png.tmp-a1B2c3", ".coloring_2.png.tmp-a1B2c3", "coloring_3.png", "holiday.jpg"}) {
        ASSERT_TRUE(Files::WriteAllText(dir.path + "/" + name, "x"));
        if (std::string(name) != ".coloring_2.png.tmp-a1B2c3") std::filesystem::last_write_time(dir.path + "/" + name, old);
    }
    EXPECT_EQ(bridge.RemoveStaleTempFiles(), 1);
    EXPECT_EQ(FilesIn(dir.path), (std::vector<std::string>{".coloring_2.png.tmp-a1B2c3", "coloring_3.png", "holiday.jpg"}))
        << "a write just begun, the photos and the user's own files stay";
}

TEST(UserPicturesFolder, TakesTheSettingThenTheDirsFileThenTheHomeFolder) {
    TempDir dir;
    // Copies the value, since a later setenv may invalidate the pointer from getenv. An unset
    // variable becomes nullopt, so restore can unset it again instead of leaving it empty.
    auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    };
    auto home = keep("HOME"), config = keep("XDG_CONFIG_HOME"), pictures = keep("XDG_PICTURES_DIR");
    setenv("HOME", dir.path.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir.path + "/cfg").c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
    // Neither the variable nor the cfg folder exists yet, which leaves the default under HOME.
    EXPECT_EQ(UserPicturesFolder(), dir.path + "/Pictures");
    std::filesystem::create_directories(dir.path + "/cfg");
    ASSERT_TRUE(Files::WriteAllText(dir.path + "/cfg/user-dirs.dirs",
                                    "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n"));
    // The comment and the desktop entry are passed over, and $HOME inside the quotes becomes the
    // temporary folder.
    EXPECT_EQ(UserPicturesFolder(), dir.path + "/Bilder");
    EXPECT_EQ(DesktopCaptureFolder(), dir.path + "/Bilder/Puddlefern Colouring");
    // The dirs file is still in place, so this shows that the variable wins over it.
    setenv("XDG_PICTURES_DIR", "/srv/pics", 1);
    EXPECT_EQ(UserPicturesFolder(), "/srv/pics");
    // The environment belongs to the whole process, so later tests would otherwise see a HOME that
    // has been deleted.
    restore("HOME", home);
    restore("XDG_CONFIG_HOME", config);
    restore("XDG_PICTURES_DIR", pictures);
}

}  // namespace
