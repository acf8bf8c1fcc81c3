// "My pictures" through the real executable: a drawing named with --import
// shows its three detail levels on a card in the level select, the one
// tapped becomes a picture of its own group, and the child colours it like
// any other: a fill, an undo, home, and it is still there after a restart.
// The bin asks the grown-ups' gate first; past it, the picture tapped goes
// with all its files. Window pixels of a 540x960 window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "AppRun.h"
#include "platform/Files.h"
#include "platform/Texture2D.h"

namespace {

using e2e::IsRed;
using e2e::LoadPng;
using e2e::PixelFromTop;
using platform::Color32;
using platform::Texture2D;

int Count(const Texture2D& shot, int x0, int y0, int x1, int y1, const std::function<bool(Color32)>& test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(PixelFromTop(shot, x, y));
    return n;
}
bool IsInk(Color32 c) { return c.r < 80 && c.g < 80 && c.b < 80; }

class MyPicturesFlow : public ::testing::Test {
protected:
    void SetUp() override {
        dir = e2e::TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(platform::Files::CreateDirectory(dir + "/data"));
        ASSERT_TRUE(platform::Files::WriteAllText(dir + "/data/privacypolicy.txt", R"({"m_firstStart":false})"));
        // A child's drawing: two rings in felt pen on white paper, 800 x 600.
        Texture2D drawing(800, 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const double d = std::hypot(x - 400.0, y - 300.0);
                const bool ink = std::fabs(d - 200) < 8 || std::fabs(d - 100) < 8;
                drawing.SetPixel32(x, y, ink ? Color32{30, 40, 160, 255} : Color32{255, 255, 255, 255});
            }
        ASSERT_TRUE(platform::Files::WriteAllBytes(dir + "/drawing.png", drawing.EncodeToPNG()));
    }
    e2e::RunResult Run(std::string script, std::vector<std::string> extra = {}) {
        for (auto at = script.find('@'); at != std::string::npos; at = script.find('@', at + dir.size()))
            script.replace(at, 1, dir);
        std::ofstream(dir + "/script.json") << script;
        std::vector<std::string> args = {"--headless",  "--assets", PF_ASSETS_DIR,       "--data-dir",
                                         dir + "/data", "--script", dir + "/script.json"};
        args.insert(args.end(), extra.begin(), extra.end());
        return e2e::RunApp(args, dir);
    }
    bool Has(const std::string& file) const { return std::filesystem::exists(dir + "/data/mypictures/" + file); }
    std::string dir;
};

// The first thumbnail of the grid, the middle of the canvas and the card's three previews.
constexpr int kThumb[4] = {60, 255, 210, 405};
constexpr int kMiddle[4] = {250, 360, 290, 400};
constexpr int kPreviews[3][4] = {{45, 400, 185, 540}, {200, 400, 340, 540}, {355, 400, 495, 540}};

TEST_F(MyPicturesFlow, AnImportedDrawingIsChosenColouredUndoneAndKeptAcrossARestart) {
    auto r = Run(R"([{"wait": 0.3}, {"tap": [270, 510]}, {"wait": 1.0}, {"screenshot": "@/0-card.png"},
        {"tap": [270, 470]}, {"wait": 1.0}, {"screenshot": "@/1-group.png"},
        {"tap": [135, 330]}, {"wait": 1.0}, {"tap": [270, 380]}, {"wait": 0.3}, {"screenshot": "@/2-filled.png"},
        {"tap": [410, 50]}, {"wait": 0.3}, {"screenshot": "@/3-undone.png"},
        {"tap": [270, 380]}, {"wait": 0.3}, {"tap": [60, 50]}, {"wait": 1.5}, {"screenshot": "@/4-back.png"}])",
                 {"--import", dir + "/drawing.png"});
    ASSERT_EQ(r.status, 0) << r.output;
    // The card showed the drawing three ways.
    const Texture2D card = LoadPng(dir + "/0-card.png");
    for (const auto& p : kPreviews) EXPECT_GT(Count(card, p[0], p[1], p[2], p[3], IsInk), 200);
    // Added as picture 0, in its group, which was shown.
    for (const char* f : {"art0.png", "artthumb0.png", "pictures.txt", "texture99_0.png", "thumb99_0.png"})
        EXPECT_TRUE(Has(f)) << f;
    const Texture2D group = LoadPng(dir + "/1-group.png");
    EXPECT_GT(Count(group, kThumb[0], kThumb[1], kThumb[2], kThumb[3], IsInk), 300);
    // Filled, undone, filled again; home shows the colour in its thumbnail.
    EXPECT_GT(Count(LoadPng(dir + "/2-filled.png"), kMiddle[0], kMiddle[1], kMiddle[2], kMiddle[3], IsRed), 1000);
    EXPECT_EQ(Count(LoadPng(dir + "/3-undone.png"), kMiddle[0], kMiddle[1], kMiddle[2], kMiddle[3], IsRed), 0);
    const int red = Count(LoadPng(dir + "/4-back.png"), kThumb[0], kThumb[1], kThumb[2], kThumb[3], IsRed);
    EXPECT_GT(red, 100);

    // A new run, nothing imported: the group and the coloured picture are still there.
    auto again = Run(R"([{"wait": 0.3}, {"tap": [270, 510]}, {"wait": 1.0}, {"tap": [245, 175]}, {"wait": 0.5},
        {"screenshot": "@/5-restarted.png"}, {"tap": [135, 330]}, {"wait": 1.0}, {"screenshot": "@/6-opened.png"}])");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NEAR(Count(LoadPng(dir + "/5-restarted.png"), kThumb[0], kThumb[1], kThumb[2], kThumb[3], IsRed), red,
                red / 10 + 5);
    EXPECT_GT(Count(LoadPng(dir + "/6-opened.png"), kMiddle[0], kMiddle[1], kMiddle[2], kMiddle[3], IsRed), 1000);

    // The bin brings up the gate; without its answer nothing is removed.
    auto bin = Run(R"([{"wait": 0.3}, {"tap": [270, 510]}, {"wait": 1.0}, {"tap": [245, 175]}, {"wait": 0.5},
        {"screenshot": "@/7-group.png"}, {"tap": [470, 890]}, {"wait": 0.5}, {"screenshot": "@/8-gate.png"},
        {"tap": [135, 330]}, {"wait": 1.0}])");
    ASSERT_EQ(bin.status, 0) << bin.output;
    const Texture2D before = LoadPng(dir + "/7-group.png"), gate = LoadPng(dir + "/8-gate.png");
    int changed = 0;
    for (int y = 300; y < 700; y += 10)
        for (int x = 100; x < 440; x += 10) {
            const Color32 a = PixelFromTop(before, x, y), b = PixelFromTop(gate, x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60 ? 1 : 0;
        }
    EXPECT_GT(changed, 200) << "the gate's card covers the middle of the screen";
    EXPECT_TRUE(Has("art0.png"));
    EXPECT_TRUE(Has("texture99_0.png"));
}

TEST_F(MyPicturesFlow, AFileThatCannotBeUsedShowsWhyAndAddsNothing) {
    std::ofstream(dir + "/broken.jpg") << "\xff\xd8\xff\xe0 not really a photo";
    auto r = Run(R"([{"wait": 0.3}, {"tap": [270, 510]}, {"wait": 1.0}, {"screenshot": "@/0-card.png"},
        {"tap": [270, 588]}, {"wait": 0.5}, {"screenshot": "@/1-closed.png"}])",
                 {"--import", dir + "/broken.jpg", "--import", dir + "/missing.png"});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("my pictures: broken.jpg: not a readable JPEG"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("my pictures: missing.png: the file cannot be read"), std::string::npos) << r.output;
    const Texture2D card = LoadPng(dir + "/0-card.png");
    for (const auto& p : kPreviews) EXPECT_EQ(Count(card, p[0], p[1], p[2], p[3], IsInk), 0);
    EXPECT_FALSE(std::filesystem::exists(dir + "/data/mypictures"));
}

TEST_F(MyPicturesFlow, RemovingAPictureAfterTheGateDeletesItsFiles) {
    // The shipped assets with the gate switched off (as a build without one would ship).
    namespace fs = std::filesystem;
    const std::string assets = dir + "/assets", shipped = PF_ASSETS_DIR;
    fs::create_directories(assets + "/templates/Systems");
    for (const char* folder : {"/resources", "/scenes"}) fs::create_directory_symlink(shipped + folder, assets + folder);
    for (const auto& e : fs::directory_iterator(shipped + "/templates"))
        if (e.path().filename() != "Systems")
            fs::create_directory_symlink(e.path(), assets + "/templates/" + e.path().filename().string());
    for (const auto& e : fs::directory_iterator(shipped + "/templates/Systems"))
        if (e.path().filename() != "GrownUpsGate.json")
            fs::create_symlink(e.path(), assets + "/templates/Systems/" + e.path().filename().string());
    auto gate = platform::Files::ReadAllText(shipped + "/templates/Systems/GrownUpsGate.json");
    ASSERT_TRUE(gate);
    const std::string on = "\"m_isOn\": true";
    const auto at = gate->find(on);
    ASSERT_NE(at, std::string::npos);
    gate->replace(at, on.size(), "\"m_isOn\": false");
    ASSERT_TRUE(platform::Files::WriteAllText(assets + "/templates/Systems/GrownUpsGate.json", *gate));

    // What a picture 0 may have left from the play scene and its finish, beside
    // what another picture keeps: only picture 0's go with it.
    ASSERT_TRUE(platform::Files::WriteAllText(dir + "/data/coloring.txt", R"({"Ver":1,"Finished":["0_3","99_0"]})"));
    ASSERT_TRUE(platform::Files::WriteAllText(
        dir + "/data/ptddata.txt", R"({"m_sceneData":[{"m_sceneId":"Sticker","m_saveables":[{"id":"board","kv":[)"
                                   R"({"k":"stickers_99_0","v":"star;1;2;1;0"},{"k":"stickers_0_3","v":"star;5;6;1;0"},)"
                                   R"({"k":"background_99_0","v":"bg2"},{"k":"background_0_3","v":"bg1"}]}]}]})"));

    // Add it, colour it, then the bin and a tap on it.
    const std::string script = R"([{"wait": 0.3}, {"tap": [270, 510]}, {"wait": 1.0}, {"screenshot": "@/0-card.png"},
        {"tap": [270, 470]}, {"wait": 1.0}, {"tap": [135, 330]}, {"wait": 1.0}, {"tap": [270, 380]}, {"wait": 0.3},
        {"tap": [60, 50]}, {"wait": 1.5}, {"screenshot": "@/1-group.png"},
        {"tap": [470, 890]}, {"wait": 0.3}, {"tap": [135, 330]}, {"wait": 1.0}, {"screenshot": "@/2-removed.png"}])";
    std::string text = script;
    for (auto p = text.find('@'); p != std::string::npos; p = text.find('@', p + dir.size())) text.replace(p, 1, dir);
    std::ofstream(dir + "/script.json") << text;
    auto r = e2e::RunApp({"--headless", "--assets", assets, "--data-dir", dir + "/data", "--script", dir + "/script.json",
                          "--import", dir + "/drawing.png"},
                         dir);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("my pictures: removed picture 0"), std::string::npos) << r.output;
    EXPECT_GT(Count(LoadPng(dir + "/1-group.png"), kThumb[0], kThumb[1], kThumb[2], kThumb[3], IsRed), 100);
    for (const char* f : {"art0.png", "artthumb0.png", "texture99_0.png", "thumb99_0.png"}) EXPECT_FALSE(Has(f)) << f;
    const auto record = platform::Files::ReadAllText(dir + "/data/mypictures/pictures.txt");
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, R"({"Ver":1,"NextId":1,"Pictures":[]})");
    const auto state = platform::Files::ReadAllText(dir + "/data/coloring.txt");
    const auto play = platform::Files::ReadAllText(dir + "/data/ptddata.txt");
    ASSERT_TRUE(state && play);
    EXPECT_EQ(state->find("99_0"), std::string::npos) << *state;
    EXPECT_NE(state->find("\"0_3\""), std::string::npos) << *state;
    EXPECT_EQ(play->find("99_0"), std::string::npos) << *play;
    for (const char* kept : {"stickers_0_3", "background_0_3"}) EXPECT_NE(play->find(kept), std::string::npos) << *play;
    // With none left the group has gone: the grid shows the book again, no red in its first place.
    EXPECT_EQ(Count(LoadPng(dir + "/2-removed.png"), kThumb[0], kThumb[1], kThumb[2], kThumb[3], IsRed), 0);
}

TEST_F(MyPicturesFlow, ThePagedLevelSelectShowsAnAddedPictureAfterTheBooks) {
    auto added = Run(R"([{"wait": 0.3}, {"tap": [270, 510]}, {"wait": 1.0}, {"screenshot": "@/0-card.png"},
        {"tap": [270, 470]}, {"wait": 1.0}])",
                     {"--import", dir + "/drawing.png"});
    ASSERT_EQ(added.status, 0) << added.output;
    ASSERT_TRUE(Has("art0.png"));
    // The shipped assets, with the level select read from LevelSelectPages.json.
    namespace fs = std::filesystem;
    const std::string assets = dir + "/assets", shipped = PF_ASSETS_DIR;
    fs::create_directories(assets + "/scenes");
    for (const char* folder : {"/resources", "/templates"}) fs::create_directory_symlink(shipped + folder, assets + folder);
    for (const auto& e : fs::directory_iterator(shipped + "/scenes"))
        if (e.path().filename() != "build.json")
            fs::create_symlink(e.path(), assets + "/scenes/" + e.path().filename().string());
    auto list = platform::Files::ReadAllText(shipped + "/scenes/build.json");
    ASSERT_TRUE(list);
    const std::string grouped = "\"LevelSelect.json\"";
    const auto at = list->find(grouped);
    ASSERT_NE(at, std::string::npos);
    list->replace(at, grouped.size(), "\"LevelSelectPages.json\"");
    ASSERT_TRUE(platform::Files::WriteAllText(assets + "/scenes/build.json", *list));
    // Play, back from the first page to the last, its first slot, a fill.
    std::string script = R"([{"wait": 0.3}, {"tap": [270, 510]}, {"wait": 0.8}, {"tap": [105, 875]}, {"wait": 0.5},
        {"screenshot": "@/1-last-page.png"}, {"tap": [142, 235]}, {"wait": 1.0}, {"tap": [270, 380]}, {"wait": 0.3},
        {"screenshot": "@/2-filled.png"}])";
    for (auto p = script.find('@'); p != std::string::npos; p = script.find('@', p + dir.size())) script.replace(p, 1, dir);
    std::ofstream(dir + "/script.json") << script;
    auto r =
        e2e::RunApp({"--headless", "--assets", assets, "--data-dir", dir + "/data", "--script", dir + "/script.json"}, dir);
    ASSERT_EQ(r.status, 0) << r.output;
    // The last page holds the added picture alone: its slot shows the rings, the next slot is empty.
    const Texture2D page = LoadPng(dir + "/1-last-page.png");
    EXPECT_GT(Count(page, 60, 150, 225, 320, IsInk), 300);
    EXPECT_EQ(Count(page, 315, 150, 480, 320, IsInk), 0);
    EXPECT_GT(Count(LoadPng(dir + "/2-filled.png"), kMiddle[0], kMiddle[1], kMiddle[2], kMiddle[3], IsRed), 1000);
    EXPECT_TRUE(Has("texture99_0.png"));
}

}  // namespace
