// The colouring game's state file: the fresh record and its notice, the flag
// of a picture across folders, a stored flag list shorter than the folders,
// the selected-levels list and its immediate save, unusable files, and the
// picture resources named from a level.
#include "coloring/ColoringPersister.h"

#include "coloring/GameData.h"
#include "core/JsonDataSerializer.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using Puddlefern::Coloring::ColoringPersister;
using Puddlefern::Coloring::GameData;
using Puddlefern::Coloring::LevelData;
using Quorvin::Serialization::JsonDataSerializer;

namespace {

// Runs the colouring state store against a real temporary folder, so its file is truly written and
// read back. The shared persister gets two folders of 20 and 12 pictures but is left
// uninitialised, which lets a case put a file in place or change the folders before Init. Cases
// then move the current indices, change the record and compare Data(), the record in memory, with
// File(), a fresh read from disk; a difference between the two shows what still waits for a save.
// The data path and assets root are process-wide, so they are cleared after the test.
class ColoringPersisterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pf-coloring-data-XXXXXX").string();
        // mkdtemp overwrites the X's in its argument, so it needs the string's own buffer, and
        // m_dir may be copied only afterwards. If it fails, the test body is skipped but TearDown
        // still runs, with m_dir empty.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        platform::Files::SetPersistentDataPath(m_dir);
        // Has to be set before Init, which sizes the flag list from the picture counts: 20 + 12 =
        // 32 flags.
        persister.m_levelDatas = {LevelData{"Coloring/Book1", 20}, LevelData{"Coloring/Book2", 12}};
    }
    void TearDown() override {
        platform::Files::SetPersistentDataPath("");
        platform::Resources::SetAssetsRoot("");
        // The error_code overload reports a failed removal without throwing, so clean-up cannot
        // fail the test.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string FileText() const { return platform::Files::ReadAllText(ColoringPersister::GetPath()).value_or(""); }
    platform::Json File() const { return platform::Json::parse(FileText()); }

    std::string m_dir;
    JsonDataSerializer serializer;
    ColoringPersister persister;
};

TEST_F(ColoringPersisterTest, FirstRunLogsOnceAndWritesAFreshRecordWithAFlagPerPicture) {
    platform::LogCapture log;
    persister.Init(serializer);
    EXPECT_TRUE(log.Contains("data doesnt exist, create new"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(ColoringPersister::GetPath(), m_dir + "/coloring.txt");

    // One compact object, fields in record order.
    EXPECT_EQ(
        FileText(), R"({"Ver":1,"Bgm":1.0,"Sfx":1.0,"IsFirstTime":[)" + [] {
            std::string flags;
            for (int i = 0; i < 32; ++i) flags += i ? ",false" : "false";
            return flags;
        }() + R"(],"SelectedLevels":[],"Finished":[],"HintsDone":[]})");
    EXPECT_EQ(persister.CurrentLevelIndex, -1);

    // The next run reads it back quietly.
    log.Clear();
    ColoringPersister again;
    again.m_levelDatas = persister.m_levelDatas;
    again.Init(serializer);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(again.Data().IsFirstTime.size(), 32u);
}

TEST_F(ColoringPersisterTest, APicturesFlagCountsThePicturesOfEarlierFolders) {
    persister.Init(serializer);
    // The flag's index is the pictures of the earlier folders plus the picture's own index: 20 + 5
    // = 25. The flag starts false and turns true once SetIsFirstTime has run, whatever the name
    // suggests.
    persister.CurrentGameIndex = 1;
    persister.CurrentLevelIndex = 5;
    EXPECT_FALSE(persister.GetIsFirstTime());
    persister.SetIsFirstTime();
    EXPECT_TRUE(persister.GetIsFirstTime());
    // Checks the whole list, so a write that left out the folder offset and landed on index 5
    // would show.
    for (size_t i = 0; i < 32; ++i) EXPECT_EQ(persister.Data().IsFirstTime[i], i == 25) << i;

    persister.CurrentGameIndex = 0;  // picture 5 of the first folder is another picture
    EXPECT_FALSE(persister.GetIsFirstTime());
    EXPECT_FALSE(File()["IsFirstTime"][25].get<bool>()) << "set in memory only, until a save";
    ASSERT_TRUE(persister.Save(serializer));
    EXPECT_TRUE(File()["IsFirstTime"][25].get<bool>());
}

TEST_F(ColoringPersisterTest, AStoredFlagListShorterThanTheFoldersIsExtendedWithFalse) {
    // Written when the app had three pictures; two folders of 20 and 12 now.
    ASSERT_TRUE(platform::Files::WriteAllText(ColoringPersister::GetPath(),
                                              R"({"Ver":1,"Bgm":0.5,"Sfx":0.25,"IsFirstTime":[true,false,true],)"
                                              R"("SelectedLevels":["2"]})"));
    platform::LogCapture log;
    persister.Init(serializer);
    EXPECT_EQ(log.Lines().size(), 0u);
    ASSERT_EQ(persister.Data().IsFirstTime.size(), 32u);
    EXPECT_TRUE(persister.Data().IsFirstTime[0]);
    EXPECT_TRUE(persister.Data().IsFirstTime[2]);
    EXPECT_FLOAT_EQ(persister.BGMVolume(), 0.5f);
    EXPECT_FLOAT_EQ(persister.SoundVolume(), 0.25f);
    EXPECT_EQ(persister.GetTotalSelectedLevel(), 1);
    EXPECT_FALSE(persister.IsFinished(0, 0)) << "an old file has no finished pictures";
    EXPECT_FALSE(persister.IsHintDone("fill"));
    persister.SetFinished(1, 11, true);
    persister.SetHintDone("fill");
    ASSERT_TRUE(persister.Save(serializer));
    EXPECT_EQ(File()["Finished"], platform::Json::parse(R"(["1_11"])"));
    EXPECT_EQ(File()["HintsDone"], platform::Json::parse(R"(["fill"])"));
    persister.SetFinished(1, 11, false);
    EXPECT_FALSE(persister.IsFinished(1, 11));

    // The last picture of the second folder reads and sets like any other.
    persister.CurrentGameIndex = 1;
    persister.CurrentLevelIndex = 11;
    EXPECT_FALSE(persister.GetIsFirstTime());
    persister.SetIsFirstTime();
    EXPECT_TRUE(persister.Data().IsFirstTime[31]);
}

TEST_F(ColoringPersisterTest, SelectedLevelsHoldEachPictureOnceAndTheirResetIsSavedAtOnce) {
    persister.Init(serializer);
    // The first 3 and the 7 are added; the repeats are dropped whether they follow directly or
    // later, and the order of first recording is kept.
    for (int level : {3, 3, 7, 3}) {
        persister.CurrentLevelIndex = level;
        persister.RecordSelectedLevel();
    }
    EXPECT_EQ(persister.GetTotalSelectedLevel(), 2);
    EXPECT_EQ(persister.Data().SelectedLevels, (std::vector<std::string>{"3", "7"}));
    ASSERT_TRUE(persister.Save(serializer));
    EXPECT_EQ(File()["SelectedLevels"].size(), 2u);

    persister.ResetSelectedLevel();
    EXPECT_EQ(persister.GetTotalSelectedLevel(), 0);
    EXPECT_TRUE(File()["SelectedLevels"].empty()) << "written without waiting for a save";
}

TEST_F(ColoringPersisterTest, AnUnreadableFileIsKeptAsideAndReplacedByAFreshRecord) {
    // A NUL byte ends the parse early: the junk after it must not pass for a sound file.
    const std::string cases[] = {"{not json", R"({"Ver":"one"})",
                                 std::string(R"({"Ver":1})"
                                             "\0"
                                             "junk",
                                             13)};
    // Covers text that is not JSON, a field of the wrong type, and a valid object with bytes after
    // a NUL. The last needs an explicit length, since a string built from the bare literal would
    // stop at the NUL and be a sound record.
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(platform::Files::WriteAllText(ColoringPersister::GetPath(), text));
        platform::LogCapture log;
        ColoringPersister p;
        p.m_levelDatas = persister.m_levelDatas;
        p.Init(serializer);
        EXPECT_TRUE(log.Contains("data doesnt exist, create new"));
        EXPECT_EQ(p.Data().IsFirstTime.size(), 32u);
        // From the second case on, the aside path already holds the previous case's text, so this
        // also shows that a newer bad file replaces an older one.
        EXPECT_EQ(platform::Files::ReadAllText(JsonDataSerializer::BadPath(ColoringPersister::GetPath())), text);
        EXPECT_EQ(File()["Ver"], 1);
    }
}

TEST_F(ColoringPersisterTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    const std::string path = ColoringPersister::GetPath();
    ASSERT_TRUE(platform::Files::WriteAllText(path, "{torn"));
    // A directory at the aside path makes the move fail, because a file cannot be renamed over a
    // directory.
    ASSERT_TRUE(std::filesystem::create_directory(JsonDataSerializer::BadPath(path)));
    platform::LogCapture log;
    persister.Init(serializer);
    EXPECT_TRUE(log.Contains("it is kept as it is"));
    EXPECT_EQ(persister.Data().IsFirstTime.size(), 32u) << "starts fresh in memory";
    persister.CurrentLevelIndex = 2;
    persister.SetIsFirstTime();
    // Save has to refuse here: the bad file is still in place and writing would destroy its only
    // copy.
    EXPECT_FALSE(persister.Save(serializer));
    EXPECT_EQ(FileText(), "{torn") << "the original stays until it can be moved aside";

    // Once the way is clear, the next save moves it aside and writes the record.
    std::filesystem::remove(JsonDataSerializer::BadPath(path));
    ASSERT_TRUE(persister.Save(serializer));
    EXPECT_EQ(platform::Files::ReadAllText(JsonDataSerializer::BadPath(path)), "{torn");
    // The flag set while saving was blocked stayed in memory and reaches the file with the first
    // save that works.
    EXPECT_TRUE(File()["IsFirstTime"][2].get<bool>());
}

TEST_F(ColoringPersisterTest, PicturesAndThumbnailsAreNamedFromOneBasedResources) {
    platform::Resources::SetAssetsRoot(PF_ASSETS_DIR);
    // Replaces the fixture's two folders before Init, so the level total is 24 and not 32.
    persister.m_levelDatas = {LevelData{"Coloring/Book1", 24}};
    persister.Init(serializer);
    EXPECT_EQ(persister.GetTotalLevel(), 24);

    // Level "0" is the resource "1"; its thumbnail lives in "thumb/".
    auto art = persister.GetGameLevelSprite("0");
    auto same = platform::Resources::LoadSprite("Coloring/Book1/1");
    ASSERT_TRUE(art && same);
    // Compares texture pointers, not pixels: both routes must lead to the same loaded texture.
    EXPECT_EQ(art->texture(), same->texture());
    auto thumb = persister.GetGameThumbSprite("0");
    ASSERT_TRUE(thumb && thumb->texture());
    EXPECT_EQ(thumb->texture(), platform::Resources::LoadSprite("Coloring/Book1/thumb/1")->texture());
    EXPECT_NE(thumb->texture(), art->texture());

    // Without an argument the current index is used, and 23 + 1 gives the resource "24".
    persister.CurrentLevelIndex = 23;
    ASSERT_TRUE(persister.GetGameLevelSprite());
    EXPECT_EQ(persister.GetGameLevelSprite()->texture(), platform::Resources::LoadSprite("Coloring/Book1/24")->texture());

    // Starts after the valid lookups, so the one error counted below comes from the name that is
    // not a number.
    platform::LogCapture log;
    EXPECT_EQ(persister.GetGameLevelSprite("three"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace

namespace {

TEST_F(ColoringPersisterTest, DrawingChoicesLiveInTheirOwnFileWrittenOnceChanged) {
    persister.Init(serializer);
    const std::string record = FileText();
    EXPECT_FALSE(platform::Files::Exists(ColoringPersister::GetDrawingPath())) << "nothing chosen yet";
    EXPECT_EQ(persister.Drawing().Tool, 0);
    EXPECT_EQ(persister.Drawing().BrushSize, 1);
    EXPECT_TRUE(persister.Drawing().StayInside);

    Puddlefern::Coloring::DrawingChoices choices;
    choices.Tool = 2;
    choices.BrushSize = 0;
    choices.StayInside = false;
    persister.SetDrawing(choices);
    ASSERT_TRUE(persister.Save(serializer));
    EXPECT_EQ(FileText(), record) << "the colouring state keeps its fields";

    ColoringPersister again;
    again.m_levelDatas = persister.m_levelDatas;
    again.Init(serializer);
    EXPECT_EQ(again.Drawing().Tool, 2);
    EXPECT_EQ(again.Drawing().BrushSize, 0);
    EXPECT_FALSE(again.Drawing().StayInside);

    // A broken file reads as the defaults.
    ASSERT_TRUE(platform::Files::WriteAllText(ColoringPersister::GetDrawingPath(), "{\"Tool\": [oops"));
    ColoringPersister broken;
    broken.Init(serializer);
    EXPECT_EQ(broken.Drawing().Tool, 0);
    EXPECT_TRUE(broken.Drawing().StayInside);
}

}  // namespace
