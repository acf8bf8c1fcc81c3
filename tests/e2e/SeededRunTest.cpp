// Runs that repeat: the same script with the same --seed draws the same
// pencil grain, glitter and confetti, so every screenshot and every file the
// run leaves behind is byte for byte the same; another seed, or none, draws
// differently.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "AppRun.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

// At 540x960: the looks open above the drop at (50, 645) and stay open (glitter at (290, 575), pencil at (375, 575));
// the cat's tummy is at (270, 470) and its head at (270, 300); the star goes to the play scene, whose camera is top
// right.
std::string Script(const std::string& dir) {
    auto shot = [&](const char* name) { return R"({"screenshot": ")" + dir + "/" + name + R"(.png"})"; };
    return R"([{"wait": 0.2}, {"tap": [50, 645]}, {"wait": 0.3}, {"tap": [375, 575]}, {"wait": 0.3},
               {"tap": [270, 470]}, {"wait": 0.2}, )" +
           shot("pencil") + R"(, {"tap": [290, 575]}, {"wait": 0.3}, {"tap": [235, 805]}, {"tap": [270, 300]},
               {"wait": 0.2}, )" +
           shot("glitter") + R"(, {"tap": [145, 50]}, {"wait": 1.2}, )" + shot("confetti") +
           R"(, {"tap": [490, 50]}, {"wait": 0.5}]
)";
}

// Every regular file under `root` by its path from there, with its bytes.
std::map<std::string, std::string> Files(const std::string& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(root, ec)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[fs::relative(e.path(), root).string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

TEST(SeededRun, TheSameSeedRepeatsEveryPictureAndFileAndOtherRunsDiffer) {
    const std::string top = e2e::TempDir("seeded");
    struct Run {
        const char* name;
        const char* seed;  // nullptr: none given
    };
    const std::vector<Run> runs{{"a", "42"}, {"b", "42"}, {"c", "43"}, {"d", nullptr}, {"e", nullptr}};
    std::vector<e2e::RunningApp> started;
    for (const Run& run : runs) {  // all at once: they share nothing but the assets
        const std::string dir = top + "/" + run.name;
        ASSERT_TRUE(platform::Files::CreateDirectory(dir + "/data/store"));
        ASSERT_TRUE(platform::Files::WriteAllText(dir + "/data/store/privacypolicy.txt", R"({"m_firstStart":false})"));
        std::ofstream(dir + "/script.json") << Script(dir + "/data/shots");
        std::vector<std::string> args{"--headless", "--assets",          PF_ASSETS_DIR, "--scene",           "Game",
                                      "--data-dir", dir + "/data/store", "--script",    dir + "/script.json"};
        if (run.seed) args.insert(args.end(), {"--seed", run.seed});
        ASSERT_TRUE(platform::Files::CreateDirectory(dir + "/data/shots"));
        started.push_back(e2e::StartApp(args, dir));
    }
    std::vector<std::map<std::string, std::string>> files;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        auto r = e2e::FinishApp(started[i], 300);
        ASSERT_EQ(r.status, 0) << runs[i].name << "\n" << r.output;
        files.push_back(Files(top + "/" + runs[i].name + "/data"));
    }

    const auto& a = files[0];
    for (const char* shot : {"shots/pencil.png", "shots/glitter.png", "shots/confetti.png"})
        ASSERT_EQ(a.count(shot), 1u) << shot;
    ASSERT_EQ(a.count("store/texture0_0.png"), 1u);
    int photos = 0;
    for (const auto& [path, bytes] : a) photos += path.rfind("store/captures/", 0) == 0 ? 1 : 0;
    EXPECT_EQ(photos, 1) << "the camera's photo, named from the seeded draws";

    std::vector<std::string> differing;
    for (const auto& [path, bytes] : a) {
        auto other = files[1].find(path);
        if (other == files[1].end() || other->second != bytes) differing.push_back(path);
    }
    EXPECT_TRUE(differing.empty()) << "same seed, yet " << differing.size() << " files differ, first " << differing[0];
    EXPECT_EQ(files[1].size(), a.size());

    // Another seed or none: the pencil's alpha runs, the glitter's sparkles and the confetti's flight are drawn anew
    // (each the same by chance far less than once in a million).
    for (const char* shot : {"shots/pencil.png", "shots/glitter.png", "shots/confetti.png"}) {
        for (std::size_t i : {2u, 3u, 4u}) {
            ASSERT_EQ(files[i].count(shot), 1u) << runs[i].name << " " << shot;
            EXPECT_NE(files[i].at(shot), a.at(shot)) << runs[i].name << " " << shot;
        }
        EXPECT_NE(files[3].at(shot), files[4].at(shot)) << "two unseeded runs, " << shot;
    }
}

TEST(SeededRun, ASeedMustBeAWholeNumber) {
    const std::string dir = e2e::TempDir("badseed");
    for (const char* seed : {"-1", "x", "1.5", "18446744073709551616", ""}) {
        auto r =
            e2e::RunApp({"--headless", "--assets", PF_ASSETS_DIR, "--data-dir", dir, "--frames", "1", "--seed", seed}, dir);
        EXPECT_EQ(r.status, 2) << seed;
        EXPECT_NE(r.output.find("--seed wants a whole number"), std::string::npos) << seed << "\n" << r.output;
    }
}

}  // namespace
