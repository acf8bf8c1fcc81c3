// The pretend-play state file: first run, round trips of every record, an
// unusable file, the key/value record rules and the per-scene entries.
#include "pretend/objects/PtdPersister.h"
#include "pretend/objects/SaveKeys.h"

#include "core/GamePersisters.h"
#include "core/JsonDataSerializer.h"
#include "platform/JsonRecord.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Quorvin::Pretend;
using platform::Files;
using Quorvin::Serialization::GamePersisters;
using Quorvin::Serialization::JsonDataSerializer;

namespace {

// The exact text Init writes when there is no usable file. The tests compare it character for
// character, so field order, spacing, the "1.0" form of the volumes and the ids of the two records
// all count: adding or moving a saved field means changing this literal too. The temporary store
// does not appear in it.
const char* const kFreshFile = R"({"m_stopRateGame":false,"m_soundVolume":1.0,"m_bgmVolume":1.0,"m_sceneData":[],)"
                               R"("m_records":{"id":"rec","kv":[]},"m_processedRecords":{"id":"processed_rec","kv":[]}})";

// Gives each test a directory of its own, so no state file carries over from one test to the next.
// Within a test a second call of Start() plays the next run: it shares nothing with the first
// persister but the file on disk, the runtime's scene and the serializer.
class PtdPersisterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pf-ptd-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer;
        // afterwards tmpl holds the real directory name.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        Files::SetPersistentDataPath(m_dir);
    }
    void TearDown() override {
        // The path is process-wide and would otherwise go on naming a directory that is about to
        // be deleted.
        Files::SetPersistentDataPath("");
        std::error_code ec;
        // The overload taking an error code does not throw when the clean-up fails, so a leftover
        // directory cannot fail a test.
        std::filesystem::remove_all(m_dir, ec);
    }
    // A persister freshly loaded from disk, as at the start of a run.
    PtdPersister* Start() {
        // A new object and component each time. Earlier persisters stay alive in the scene, which
        // lets a test compare what was saved with what was read back.
        platform::GameObject* g = m_runtime.ActiveScene()->CreateObject("Ptd");
        auto* p = g->AddComponent<PtdPersister>();
        p->Init(m_json);
        return p;
    }
    // Texts of the Info lines alone, in the order logged. Errors are left out and have to be
    // checked through ErrorCount().
    std::vector<std::string> InfoLines(const platform::LogCapture& log) const {
        std::vector<std::string> out;
        for (const auto& l : log.Lines())
            if (l.level == platform::LogLevel::Info) out.push_back(l.text);
        return out;
    }

    std::string m_dir;
    // Built before SetUp chooses the directory and destroyed after TearDown has removed it, so the
    // persisters in its scene outlive their file.
    platform::Runtime m_runtime;
    JsonDataSerializer m_json;
};

TEST_F(PtdPersisterTest, FirstRunLogsOnceAndWritesTheDefaults) {
    EXPECT_EQ(PtdPersister::GetPath(), m_dir + "/ptddata.txt");
    platform::LogCapture log;
    PtdPersister* p = Start();
    EXPECT_EQ(InfoLines(log), std::vector<std::string>{"ptd data doesnt exist, create new"});
    EXPECT_EQ(log.ErrorCount(), 0);
    // Init has written the file by itself; nothing in this test calls Save.
    EXPECT_EQ(Files::ReadAllText(PtdPersister::GetPath()), kFreshFile);
    EXPECT_FALSE(p->StopRateGame());
    EXPECT_EQ(p->SoundVolume(), 1);
    EXPECT_EQ(p->BGMVolume(), 1);
    EXPECT_EQ(p->GetRecord().id, "rec");
    EXPECT_EQ(p->GetProcessedRecord().id, "processed_rec");
    EXPECT_EQ(p->GetTemp().id, "temporary");
    EXPECT_EQ(p->GetTemp().Count(), 0);
    EXPECT_EQ(p->GetObjectData("anything"), nullptr) << "no scene selected";

    log.Clear();
    Start();  // the next run finds the file
    // No line at all proves the file was found, since a missing one would log the "create new"
    // line again.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PtdPersisterTest, EveryFieldSurvivesTheFileAndTheTemporaryStoreDoesNot) {
    PtdPersister* p = Start();
    p->SetStopRateGame(true);
    p->SetSoundVolume(0.25f);
    p->SetBGMVolume(0.7f);
    // Selects the scene and adds an entry for it, as none exists yet. SetObjectData and
    // GetObjectData work on the selected scene only, so this has to come first.
    p->SetSceneData("sticker_farm");
    auto cow = std::make_shared<SaveObjectData>("cow");
    cow->AddPair(KVData(std::string(SaveKeys::PosX), -120));
    cow->AddPair(KVData(std::string(SaveKeys::Parent), ""));
    // One key with two values makes two pairs. They are read back below under the literal
    // "pool_release3", which ties the constant to the spelling found in saved files.
    cow->AddPairWithValue(std::string(SaveKeys::PoolableRelease) + "3", "egg_1");
    cow->AddPairWithValue(std::string(SaveKeys::PoolableRelease) + "3", "egg_2");
    p->SetObjectData(cow);
    p->SetObjectData(std::make_shared<SaveObjectData>("barn"));
    // From here on "sticker_sea" is the selected scene; cow and barn stay behind in
    // "sticker_farm".
    p->SetSceneData("sticker_sea");
    p->GetRecord().InsertPair(KVData("stars", 4));
    p->GetProcessedRecord().InsertPair(KVData("stars_done", "4"));
    p->GetTemp().InsertPair(KVData("selectedbg", "2"));
    ASSERT_TRUE(p->Save(m_json));

    platform::LogCapture log;
    PtdPersister* q = Start();
    EXPECT_TRUE(log.Lines().empty());
    // Comparing the whole data as JSON also covers fields without a check of their own. The two
    // are equal although p still holds "selectedbg" in its temporary store, so that store is no
    // part of Data().
    EXPECT_EQ(platform::JsonRecord::ToJson(q->Data()), platform::JsonRecord::ToJson(p->Data()));
    EXPECT_TRUE(q->StopRateGame());
    EXPECT_FLOAT_EQ(q->SoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(q->BGMVolume(), 0.7f);
    ASSERT_EQ(q->Data().m_sceneData.size(), 2u);
    EXPECT_EQ(q->Data().m_sceneData[1]->m_sceneId, "sticker_sea");
    // The file does not say which scene was selected, so a new run must choose one before it can
    // look up objects.
    q->SetSceneData("sticker_farm");
    auto back = q->GetObjectData("cow");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetStrings("pool_release3"), (std::vector<std::string>{"egg_1", "egg_2"}));
    int x = 0;
    EXPECT_TRUE(back->TryGetInt("x", x));
    EXPECT_EQ(x, -120);
    EXPECT_NE(q->GetObjectData("barn"), nullptr);
    std::string stars;
    EXPECT_TRUE(q->GetRecord().TryGetString("stars", stars));
    EXPECT_EQ(stars, "4");
    EXPECT_EQ(q->GetProcessedRecord().Count(), 1);
    EXPECT_EQ(q->GetTemp().Count(), 0) << "the temporary store starts empty each run";
    // Searches the raw text, because a key that was written but ignored on loading would not show
    // in q.
    EXPECT_EQ(Files::ReadAllText(PtdPersister::GetPath())->find("selectedbg"), std::string::npos);
}

TEST_F(PtdPersisterTest, UnusableFileIsKeptAsBadAndTheRunGoesOnWithDefaults) {
    const std::string path = PtdPersister::GetPath();
    // Cut off in the middle of a record. The flag at its front is legible and true, so the check
    // for false at the end of this part shows that nothing is taken over from a file that fails to
    // parse.
    const std::string corrupt = R"({"m_stopRateGame":true,"m_sceneData":[{"m_sceneId":"a","m_saveables":[{"id":)";
    ASSERT_TRUE(Files::WriteAllText(path, corrupt));
    platform::LogCapture log;
    PtdPersister* p = Start();
    EXPECT_EQ(Files::ReadAllText(path + ".bad"), corrupt);
    // The damage is one error; after it comes the same Info line and the same fresh file as on a
    // first run.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("kept as " + path + ".bad"));
    EXPECT_EQ(InfoLines(log), std::vector<std::string>{"ptd data doesnt exist, create new"});
    EXPECT_EQ(Files::ReadAllText(path), kFreshFile);
    EXPECT_FALSE(p->StopRateGame());

    // A file of an older shape: missing fields read as their defaults.
    ASSERT_TRUE(Files::WriteAllText(path, R"({"m_soundVolume":0.5,"m_sceneData":[{"m_sceneId":"a"}]})"));
    log.Clear();
    PtdPersister* q = Start();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FLOAT_EQ(q->SoundVolume(), 0.5f);
    EXPECT_EQ(q->BGMVolume(), 1);
    // "m_records" is absent from this file, so the id comes from the defaults and not from what
    // was read.
    EXPECT_EQ(q->GetRecord().id, "rec");
    ASSERT_EQ(q->Data().m_sceneData.size(), 1u);
    // An entry without a list is kept, with an empty one, because it has a scene id.
    EXPECT_TRUE(q->Data().m_sceneData[0]->m_saveables.empty());
}

// The three ways to add differ: InsertPair replaces the value of an equal key, AddPairWithValue
// adds unless that key and value are both present, and AddPair appends without looking.
TEST(SaveObjectData, PairsCompareIgnoringCase) {
    SaveObjectData d("obj");
    d.InsertPair(KVData("Color", "red"));
    d.InsertPair(KVData("COLOR", "blue"));  // same key in other letters: replaced, stored case kept
    ASSERT_EQ(d.Count(), 1);
    EXPECT_EQ(d.kv[0].k, "Color");
    EXPECT_EQ(d.kv[0].v, "blue");

    d.AddPairWithValue("tag", "a");
    d.AddPairWithValue("TAG", "A");  // that key and value are there already
    d.AddPairWithValue("tag", "b");
    EXPECT_EQ(d.GetStrings("tag"), (std::vector<std::string>{"a", "b"}));
    d.AddPair(KVData("tag", "a"));  // AddPair appends regardless
    EXPECT_EQ(d.GetStrings("Tag"), (std::vector<std::string>{"a", "b", "a"}));

    KVData* pair = nullptr;
    EXPECT_TRUE(d.TryGetPairWithValue("tag", "B", pair));
    // The pairs are now Color=blue, tag=a, tag=b, tag=a, so the first match for "B" is at index 2.
    EXPECT_EQ(pair, &d.kv[2]);
    EXPECT_FALSE(d.TryGetPairWithValue("tag", "c", pair));
    // A failed search sets the pointer to null; it does not keep the match of the call before.
    EXPECT_EQ(pair, nullptr);
    ASSERT_TRUE(d.TryGetPair("color", pair));
    // Add overwrites: "blue" becomes "7", not "blue7".
    pair->Add(7);  // the pair in the record, not a copy
    std::string s;
    EXPECT_TRUE(d.TryGetString("color", s));
    EXPECT_EQ(s, "7");
    EXPECT_FALSE(d.TryGetString("size", s));
    // A missing key empties the output, which still held "7".
    EXPECT_EQ(s, "");

    // Removes the first match only: a, b, a becomes b, a.
    EXPECT_TRUE(d.RemovePairWithValue("TAG", "a"));
    EXPECT_EQ(d.GetStrings("tag"), (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(d.RemovePairWithValue("tag", "zzz"));
    // Also takes just the first pair of that key, whatever its value: b, a becomes a.
    d.RemovePair("tag");
    EXPECT_EQ(d.GetStrings("tag"), std::vector<std::string>{"a"});
    d.RemovePair("missing");
    // Color and the last tag; removing a missing key changed nothing.
    EXPECT_EQ(d.Count(), 2);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.id, "obj");
}

TEST(SaveObjectData, TryGetIntReadsDecimalIntegersOnly) {
    struct Case {
        const char* value;  // nullptr: key missing
        bool ok;
        int result;
    };
    // Blanks around the number and a leading plus are accepted, anything left over after the
    // digits is not, and 99999999999 is beyond the 2147483647 of a 32-bit int. Text that cannot be
    // read gives 0 and a missing key gives -1, so a caller can tell the two apart.
    const Case cases[] = {
        {"12", true, 12},          {"-3", true, -3},   {" 42 ", true, 42},   {"+7", true, 7},
        {"abc", false, 0},         {"", false, 0},     {"1.5", false, 0},    {"12abc", false, 0},
        {"99999999999", false, 0}, {"0x10", false, 0}, {nullptr, false, -1},
    };
    for (const auto& c : cases) {
        SaveObjectData d("o");
        if (c.value) d.AddPair(KVData("n", c.value));
        // A value no case expects, so that a failing call which left the output alone would be
        // noticed.
        int v = 1234;
        EXPECT_EQ(d.TryGetInt("n", v), c.ok) << (c.value ? c.value : "(missing)");
        EXPECT_EQ(v, c.result) << (c.value ? c.value : "(missing)");
    }
}

TEST_F(PtdPersisterTest, ScenesKeepTheirOwnEntriesAndRecordsAreShared) {
    PtdPersister* p = Start();
    p->SetSceneData("A");
    auto a1 = std::make_shared<SaveObjectData>("a1");
    p->SetObjectData(a1);
    p->SetSceneData("B");
    p->SetObjectData(std::make_shared<SaveObjectData>("b1"));
    p->SetSceneData("A");  // reused, not added
    ASSERT_EQ(p->Data().m_sceneData.size(), 2u);
    // Compares pointers: the lookup returns the very object that was installed.
    EXPECT_EQ(p->GetObjectData("a1"), a1);
    EXPECT_EQ(p->GetObjectData("b1"), nullptr);

    // The installed record is the one in the data: a change shows at once.
    p->GetObjectData("a1")->InsertPair(KVData("x", 5));
    EXPECT_EQ(a1->Count(), 1);

    // Saving A replaces only A's list.
    p->ClearSaveables();
    p->SetObjectData(std::make_shared<SaveObjectData>("a2"));
    p->SetObjectData(std::make_shared<SaveObjectData>("a2"));  // no check for equal ids
    // Both "a2" records are in the list, so a caller that saves again must clear first or the list
    // grows.
    EXPECT_EQ(p->CurrentSceneData()->m_saveables.size(), 2u);
    EXPECT_EQ(p->GetObjectData("a1"), nullptr);
    // Index 1 is B, which was added second and was not selected when the list was cleared.
    EXPECT_EQ(p->Data().m_sceneData[1]->m_saveables.size(), 1u);
    EXPECT_EQ(p->Data().m_sceneData[1]->m_saveables[0]->id, "b1");

    // With two entries of one id the last is chosen.
    ASSERT_TRUE(Files::WriteAllText(PtdPersister::GetPath(),
                                    R"({"m_sceneData":[{"m_sceneId":"S","m_saveables":[{"id":"first","kv":[]}]},)"
                                    R"({"m_sceneId":"S","m_saveables":[{"id":"second","kv":[]}]}]})"));
    PtdPersister* q = Start();
    q->SetSceneData("S");
    EXPECT_EQ(q->GetObjectData("first"), nullptr);
    EXPECT_NE(q->GetObjectData("second"), nullptr);

    // Drops the entries of every scene, selected or not, while the shared records lie outside that
    // list and stay.
    q->FlushSaveObjects();
    EXPECT_TRUE(q->Data().m_sceneData.empty());
    EXPECT_EQ(q->GetRecord().id, "rec");
}

TEST_F(PtdPersisterTest, SceneOperationsBeforeASceneIsSelectedAreLoggedAndIgnored) {
    PtdPersister* p = Start();
    platform::LogCapture log;
    p->ClearSaveables();
    p->SetObjectData(std::make_shared<SaveObjectData>("x"));
    // One error for each of the two calls, and neither creates an entry to hold its data.
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(p->Data().m_sceneData.empty());
}

TEST_F(PtdPersisterTest, LoadedThroughThePersistersSystemAndSavedBySaveAll) {
    platform::GameObject* root = m_runtime.ActiveScene()->CreateObject("Persisters");
    auto* system = root->AddComponent<GamePersisters>();
    m_runtime.ActiveScene()->CreateObject("Ptd", root)->AddComponent<PtdPersister>();
    // The persister has to be in place below the system's object by now; the test never calls Init
    // on it itself.
    system->InitSystem();
    PtdPersister* p = system->GetPersister<PtdPersister>();
    ASSERT_NE(p, nullptr);
    p->GetTemp().InsertPair(KVData("selectedbg", "1"));
    p->GetTemp().RemovePair("selectedbg");
    EXPECT_EQ(p->GetTemp().Count(), 0);
    p->SetSceneData("room");
    ASSERT_TRUE(system->SaveAll());
    // A selected scene is written even when it holds no objects.
    EXPECT_NE(Files::ReadAllText(PtdPersister::GetPath())->find(R"({"m_sceneId":"room","m_saveables":[]})"),
              std::string::npos);
}

}  // namespace

namespace {

TEST_F(PtdPersisterTest, ADamagedFileLosesItsEmptyAndRepeatedScenesAndIsWrittenBackSmall) {
    // The real scene, then 50,000 empty entries and an old copy of another scene.
    std::string text = R"({"m_sceneData":[{"m_sceneId":"Old","m_saveables":[{"id":"gone","kv":[]}]},)"
                       R"({"m_sceneId":"Sticker","m_saveables":[{"id":"star","kv":[{"k":"x","v":"12"}]}]})";
    // An entry of this kind has neither id nor list. At three characters each they make up the
    // 150,000 bytes spoken of below.
    for (int i = 0; i < 50000; ++i) text += ",{}";
    text += R"(,{"m_sceneId":"Old","m_saveables":[{"id":"kept","kv":[]}]}]})";
    ASSERT_TRUE(Files::WriteAllText(PtdPersister::GetPath(), text));
    platform::LogCapture log;
    PtdPersister* p = Start();
    ASSERT_EQ(p->Data().m_sceneData.size(), 2u);
    // The first "Old" is dropped and the last one kept where it stood, so "Sticker" moves up from
    // index 1 to 0.
    EXPECT_EQ(p->Data().m_sceneData[0]->m_sceneId, "Sticker");
    EXPECT_EQ(p->Data().m_sceneData[1]->m_saveables.at(0)->id, "kept") << "the last of a repeated scene, as selected";
    // 50,001 entries went, yet they are summed up in a single line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("50000 empty and 1 repeated scene entries dropped"));
    p->SetSceneData("Sticker");
    int x = 0;
    EXPECT_TRUE(p->GetObjectData("star")->TryGetInt("x", x));
    EXPECT_EQ(x, 12);
    ASSERT_TRUE(p->Save(m_json));
    EXPECT_LT(Files::ReadAllText(PtdPersister::GetPath())->size(), 1000u) << "not the damaged file's 150 KB";
}

// Each record's "parent" names another record of the scene. Where following the names leads back
// to the start, the records of that circle lose their parent, and the others keep theirs.
TEST_F(PtdPersisterTest, SavedParentsInACircleAreLetGoWithOneLine) {
    struct Case {
        const char* what;
        const char* saveables;
        std::vector<std::string> letGo;  // the records whose parent is emptied
    };
    // In the second case D points at A, which is in the circle, but nothing points back at D: D
    // keeps its parent and is missing from the list.
    const Case cases[] = {
        {"two", R"({"id":"A","kv":[{"k":"parent","v":"B"}]},{"id":"B","kv":[{"k":"parent","v":"A"}]})", {"A", "B"}},
        {"three, and one hanging on",
         R"({"id":"A","kv":[{"k":"parent","v":"B"}]},{"id":"B","kv":[{"k":"parent","v":"C"}]},)"
         R"({"id":"C","kv":[{"k":"parent","v":"A"}]},{"id":"D","kv":[{"k":"parent","v":"A"}]})",
         {"A", "B", "C"}},
        {"a chain is no circle",
         R"({"id":"A","kv":[{"k":"parent","v":"B"}]},{"id":"B","kv":[{"k":"parent","v":"C"}]},{"id":"C","kv":[]})",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(
            Files::WriteAllText(PtdPersister::GetPath(),
                                std::string(R"({"m_sceneData":[{"m_sceneId":"S","m_saveables":[)") + c.saveables + "]}]}"));
        // Set up before both loading and selecting, so a line from either step is counted.
        platform::LogCapture log;
        PtdPersister* p = Start();
        p->SetSceneData("S");
        for (const char* id : {"A", "B", "C", "D"}) {
            auto rec = p->GetObjectData(id);
            // Not every case has all four ids.
            if (!rec) continue;
            std::string parent;
            rec->TryGetString("parent", parent);
            const bool letGo = std::find(c.letGo.begin(), c.letGo.end(), id) != c.letGo.end();
            // C is the exception because in the chain it never had a parent: TryGetString leaves
            // the text empty there although nothing was let go. In the second case it is in the
            // list anyway, and the first has no C.
            EXPECT_EQ(parent.empty(), letGo || std::string(id) == "C") << id;
        }
        // One line for the whole circle, not one for each record: three records let go still give
        // one.
        EXPECT_EQ(log.Lines().size(), c.letGo.empty() ? 0u : 1u);
        EXPECT_EQ(log.Contains("name each other in a circle"), !c.letGo.empty());
    }
}

}  // namespace
