// Scene and template files: a sound file builds every kind of field, a
// broken one is refused with one line naming the file and the JSON path and
// leaves nothing half-built.
#include "CoreFixture.h"
#include "platform/Resources.h"
#include "platform/SceneLoader.h"
#include "platform/Texture2D.h"

using namespace coretest;

namespace {

// Builds scenes from JSON text and checks either the resulting objects or the error message. The
// fixture writes a small set of templates and one sprite image into a temporary directory, then
// points both the static Resources root and the runtime at it. Tests feed text straight to a
// SceneLoader with the fixture's type registry, or go through the runtime's build list to see what
// a failed load does to a running scene. The Journal is shared state, so a test that checks it
// repeatedly must clear it before each load.
class SceneLoaderTest : public CoreTest {
protected:
    // The old root is read before it is replaced, because the destructor has to put it back. The
    // directory member is already constructed when this body runs, so its path can be used here.
    SceneLoaderTest() {
        m_oldResources = Resources::AssetsRoot();
        Resources::SetAssetsRoot(dir.path());
        runtime->SetAssetsRoot(dir.path());
        // The size matters: the good-file test recognises this image by its texture width of 3.
        Texture2D star(3, 2);
        dir.WriteBytes("resources/ui/star.png", star.EncodeToPNG());
        dir.Write("templates/Cards/Card.json", R"(// a card: its probe points at its own child
            {"name": "Card",
             "components": [{"type": "Recorder", "tag": "card"}, {"type": "Probe", "obj": "@inner"}],
             "children": [{"id": "inner", "name": "Inner"}, {"template": "template:Cards/Pip"}]})");
        // Pip lies under resources/ while Card, which includes it, lies under templates/. Building
        // a Card therefore works only if a "template:" name is looked up in both folders.
        dir.Write("resources/Cards/Pip.json", R"({"name": "Pip", "components": [{"type": "MarkerA"}]})");
        // The file names itself as its own child, so expanding it without a check would never end.
        dir.Write("templates/Loop.json", R"({"name": "L", "children": [{"template": "template:Loop"}]})");
        // This file and Torn.json below both stop in the middle of a value. One is in each folder,
        // so the error has to name the folder the template really came from.
        dir.Write("templates/Broken.json", R"({"name": "B", "components": [)");
        dir.Write("resources/Cards/Torn.json", R"({"name": )");
        // This one parses, but gives text to an integer field. The failure comes while the
        // template is being built, not from the JSON parser.
        dir.Write("templates/BadInside.json", R"({"name": "B", "components": [{"type": "Probe", "number": "x"}]})");
    }
    // The root is static and outlives the fixture. Left alone, later tests would look for their
    // assets in this test's directory.
    ~SceneLoaderTest() override { Resources::SetAssetsRoot(m_oldResources); }

    TempDir dir;
    std::string m_oldResources;
};

// References deliberately point forward: Root's probe names @leaf and @second, which appear later
// in the text, so they can be resolved only once those objects exist. Leaf is inactive and its
// Recorder disabled, yet both must still be valid targets. The calls in onFire cover each argument
// kind, including a whole number for a float method and a null for a method without argument.
const char* kGoodScene = R"(// comments are allowed
{
  "dragThreshold": 14,
  "objects": [
    {"id": "root", "name": "Root",
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": {"x": 0, "y": 0}, "pos": [1, 2],
              "size": [-30, -40], "scale": [2, 2], "rotation": 30},
     "components": [
       {"type": "Probe", "number": 4, "ratio": 1.5, "text": "t", "flag": true,
        "obj": "@leaf", "rec": "@leaf/Recorder", "objs": ["@leaf", "@root", null], "values": [1, 2],
        "inner": {"a": 8, "who": "@second"}, "sprite": "sprite:ui/star", "color": "#FF000080",
        "onFire": [
          {"target": "@leaf/Probe", "method": "Ping"},
          {"target": "@leaf/Probe", "method": "TakeInt", "arg": 3},
          {"target": "@leaf/Probe", "method": "TakeFloat", "arg": 2.5},
          {"target": "@leaf/Probe", "method": "TakeFloat", "arg": 2},
          {"target": "@leaf/Probe", "method": "TakeText", "arg": "go"},
          {"target": "@leaf/Probe", "method": "TakeBool", "arg": false},
          {"target": "@leaf/Probe", "method": "TakeObject", "arg": "@root"},
          {"target": "@leaf/Probe", "method": "TakeObject", "arg": null},
          {"target": "@leaf/Probe", "method": "Ping", "arg": null}
        ]}],
     "children": [
       {"id": "leaf", "name": "Leaf", "active": false,
        "components": [{"type": "Recorder", "tag": "leaf", "enabled": false}, {"type": "Probe"}]},
       {"template": "template:Cards/Card", "id": "card", "name": "MyCard", "rect": {"pos": [5, 6]}}
     ]},
    {"id": "second", "name": "Second", "components": [{"type": "Probe", "obj": "@card", "rec": "@card/Recorder"}]}
  ]
})";

}  // namespace

// The text is loaded into a free-standing scene that no runtime drives, so the fields can be
// compared exactly as the loader left them. Pointers are asserted before use, which ends the test
// at a missing object instead of crashing it.
TEST_F(SceneLoaderTest, AGoodFileBuildsEveryKindOfField) {
    SceneLoader loader(reg, dir.path());
    Scene s("Good", 5);
    std::string error;
    LogCapture log;
    ASSERT_TRUE(loader.LoadSceneText(kGoodScene, "good.json", s, error)) << error;
    EXPECT_EQ(log.ErrorCount(), 0);
    // The value must differ from the scene's initial 10, or this check could not tell a loaded
    // threshold from an ignored one.
    EXPECT_EQ(s.m_dragThreshold, 14);
    ASSERT_EQ(s.roots().size(), 2u);
    GameObject* root = s.Find("Root");
    // Find takes a path of names, and it returns Leaf although the file makes it inactive.
    GameObject* leaf = s.Find("Root/Leaf");
    // The name given beside "template" replaces the template's own "Card", so the copy is found
    // under the new name.
    GameObject* card = s.Find("Root/MyCard");
    ASSERT_TRUE(root && leaf && card);

    RectTransform* rt = root->transform();
    EXPECT_EQ(rt->anchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(rt->pivot(), (Vector2{0, 0}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{1, 2}));
    EXPECT_EQ(rt->sizeDelta(), (Vector2{-30, -40}));
    EXPECT_EQ(rt->localScale(), (Vector3{2, 2, 1}));  // z keeps its default when not given
    EXPECT_EQ(rt->localEulerAngles().z, 30);

    auto* p = root->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->number, 4);
    EXPECT_EQ(p->ratio, 1.5f);
    EXPECT_EQ(p->text, "t");
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->obj.get(), leaf);
    // The part after the slash picks a component on the object, while a plain "@leaf" in the line
    // above gives the object itself.
    EXPECT_EQ(p->rec.get(), leaf->GetComponent<Recorder>());
    ASSERT_EQ(p->objs.size(), 3u);
    EXPECT_EQ(p->objs[0].get(), leaf);
    EXPECT_EQ(p->objs[1].get(), root);
    // A null in the list keeps its place as an empty reference, which is why the size is 3 and not
    // 2.
    EXPECT_EQ(p->objs[2].get(), nullptr);
    EXPECT_EQ(p->values, (std::vector<int>{1, 2}));
    EXPECT_EQ(p->inner.a, 8);
    // The reference sits inside a nested record and leads to a root object defined later in the
    // file.
    EXPECT_EQ(p->inner.who.get(), s.Find("Second"));
    // "sprite:ui/star" leads to resources/ui/star.png, the image written by the fixture.
    ASSERT_NE(p->sprite, nullptr);
    ASSERT_NE(p->sprite->texture(), nullptr);
    EXPECT_EQ(p->sprite->texture()->width(), 3);
    EXPECT_EQ(p->sprite, Resources::LoadSprite("ui/star"));  // shared through the cache
    // The last two hex digits are alpha: 80 is 128. The comparison is made in bytes, so it does
    // not depend on how the float channels round.
    EXPECT_EQ(p->color.ToColor32(), (Color32{255, 0, 0, 128}));

    // The calls run in file order and each adds one entry to the leaf probe's list. The argument 2
    // must arrive as a float, "float 2.000000". A null argument means an empty reference for
    // TakeObject, but no argument at all for Ping.
    p->onFire.Invoke();
    EXPECT_EQ(leaf->GetComponent<Probe>()->got,
              (std::vector<std::string>{"ping", "int 3", "float 2.500000", "float 2.000000", "text go", "bool false",
                                        "object Root", "object null", "ping"}));

    // Object and component have separate switches: "active" belongs to the object, "enabled" to
    // the component.
    EXPECT_FALSE(leaf->activeSelf());
    EXPECT_FALSE(leaf->GetComponent<Recorder>()->enabled());

    // The template copy: renamed and moved by the scene, its own references inside it.
    EXPECT_EQ(card->transform()->anchoredPosition(), (Vector2{5, 6}));
    EXPECT_EQ(card->GetComponent<Recorder>()->tag, "card");
    // "@inner" is an id from Card.json that the scene itself does not define, so it has to be
    // resolved among the ids of this copy.
    EXPECT_EQ(card->GetComponent<Probe>()->obj.get(), card->FindChild("Inner"));
    ASSERT_NE(card->FindChild("Pip"), nullptr);
    EXPECT_NE(card->FindChild("Pip")->GetComponent<MarkerA>(), nullptr);
    // The other direction: the id "card" given in the scene leads from outside to the copy's top
    // object, and with "/Recorder" to a component that came from the template.
    auto* second = s.Find("Second")->GetComponent<Probe>();
    EXPECT_EQ(second->obj.get(), card);
    EXPECT_EQ(second->rec.get(), card->GetComponent<Recorder>());

    EXPECT_TRUE(Journal().empty());  // building wakes nothing; the runtime does after the load
}

// Each case is loaded twice. The first load goes through the runtime from a file on disk while a
// good scene is running, to check the log and that the scene survives. The second goes directly
// through a loader into an empty scene, to check the returned error and that nothing was added.
TEST_F(SceneLoaderTest, ABadFileIsRefusedWithOneLineNamingFileAndPath) {
    // Five templates, each holding twenty copies of the next: 20^4 objects.
    for (int level = 0; level < 5; ++level) {
        // The loop below also tests the level, so Fan4 gets an empty list and the chain ends
        // there. Fan0 to Fan4 then stand for 1, 20, 400, 8000 and 160000 objects, well past the
        // limit of 100000 although the files are tiny.
        std::string children;
        for (int i = 0; level < 4 && i < 20; ++i)
            children += (i ? ", " : "") + std::string(R"({"template": "template:Fan)") + std::to_string(level + 1) + "\"}";
        dir.Write("templates/Fan" + std::to_string(level) + ".json", R"({"name": "F", "children": [)" + children + "]}");
    }
    // Each step opens an object and a list, so 5000 steps nest 10000 deep. The closing half
    // matches it, which leaves the depth as the only thing wrong with the text.
    std::string deepChildren;
    for (int i = 0; i < 5000; ++i) deepChildren += R"({"children": [)";
    for (int i = 0; i < 5000; ++i) deepChildren += "]}";
    // The label appears in the trace of a failing case. Text and expectation are owned strings
    // because some of them are put together at run time, with the directory's path for example.
    struct Case {
        const char* what;
        std::string text;
        std::string want;  // after "bad.json: "
    };
    // Makes two objects. The tested components go on "a", so error paths begin with objects[0];
    // extra is spliced in after its name and must bring its own leading comma. "b" carries a
    // Recorder and a Probe to serve as valid reference targets.
    auto obj = [](const std::string& components, const std::string& extra = "") {
        return R"({"objects": [{"id": "a", "name": "A")" + extra + R"(, "components": [)" + components +
               R"(]}, {"id": "b", "name": "B", "components": [{"type": "Recorder"}, {"type": "Probe"}]}]})";
    };
    // Wraps a single call in the onFire list of a's Probe, so the expected path ends in onFire[0].
    auto call = [&](const std::string& c) { return obj(R"({"type": "Probe", "onFire": [)" + c + "]}"); };
    // Expectations are searched for inside the message, so many give only the end of the path.
    // Numeric limits are picked to pass the parser and fail at the field: 3.5e38 and 1e39 fit a
    // double but exceed the largest float, about 3.4e38, and 10000000000 exceeds a 32-bit int.
    // Faults inside a template must show both places, the scene's path first and then the template
    // file with its own path.
    const Case cases[] = {
        {"unknown type", obj(R"({"type": "Nope"})"), R"(objects[0].components[0].type: unknown type "Nope")"},
        {"component without type", obj(R"({"number": 1})"),
         "objects[0].components[0].type: expected the component's type name"},
        {"unknown component field", obj(R"({"type": "Probe", "bogus": 1})"),
         "objects[0].components[0].bogus: unknown field"},
        {"unknown field in a record", obj(R"({"type": "Probe", "inner": {"a": 1, "b": 2}})"),
         "objects[0].components[0].inner.b: unknown field"},
        {"unknown object field", obj("", R"(, "colour": 1)"), "objects[0].colour: unknown field"},
        {"unknown rect field", obj("", R"(, "rect": {"posX": 1})"), "objects[0].rect.posX: unknown field"},
        {"unknown top field", R"({"dragthreshold": 3, "objects": []})", "dragthreshold: unknown field"},
        {"unknown call field", call(R"({"target": "@b/Probe", "method": "Ping", "args": 1})"),
         "objects[0].components[0].onFire[0].args: unknown field"},
        {"unknown method", call(R"({"target": "@b/Probe", "method": "Fly"})"),
         "objects[0].components[0].onFire[0]: unknown method Probe.Fly"},
        {"argument for none", call(R"({"target": "@b/Probe", "method": "Ping", "arg": 3})"),
         "onFire[0]: Probe.Ping: the method takes no argument"},
        {"text for int", call(R"({"target": "@b/Probe", "method": "TakeInt", "arg": "3"})"),
         "onFire[0]: Probe.TakeInt: the method takes an integer argument"},
        {"fraction for int", call(R"({"target": "@b/Probe", "method": "TakeInt", "arg": 1.5})"),
         "Probe.TakeInt: the method takes an integer argument"},
        {"int argument out of range", call(R"({"target": "@b/Probe", "method": "TakeInt", "arg": 10000000000})"),
         "Probe.TakeInt: the integer argument is out of range"},
        {"missing int", call(R"({"target": "@b/Probe", "method": "TakeInt"})"),
         "Probe.TakeInt: the method takes an integer argument"},
        {"float argument beyond the float range", call(R"({"target": "@b/Probe", "method": "TakeFloat", "arg": 1e39})"),
         "Probe.TakeFloat: the number argument is out of range"},
        {"text for float", call(R"({"target": "@b/Probe", "method": "TakeFloat", "arg": "1"})"),
         "Probe.TakeFloat: the method takes a number argument"},
        {"number for text", call(R"({"target": "@b/Probe", "method": "TakeText", "arg": 5})"),
         "Probe.TakeText: the method takes a string argument"},
        {"number for bool", call(R"({"target": "@b/Probe", "method": "TakeBool", "arg": 1})"),
         "Probe.TakeBool: the method takes a bool argument"},
        {"number for object", call(R"({"target": "@b/Probe", "method": "TakeObject", "arg": 5})"),
         "Probe.TakeObject: the method takes an object reference"},
        {"unknown object argument", call(R"({"target": "@b/Probe", "method": "TakeObject", "arg": "@ghost"})"),
         "onFire[0]: Probe.TakeObject: unknown reference @ghost"},
        {"call target without type", call(R"({"target": "@b", "method": "Ping"})"),
         "onFire[0]: a call needs a \"target\": \"@id/Type\""},
        {"call target missing", call(R"({"target": "@ghost/Probe", "method": "Ping"})"),
         "onFire[0]: unknown reference @ghost/Probe"},
        {"call target lacks the type", call(R"({"target": "@a/Recorder", "method": "Ping"})"),
         "onFire[0]: reference @a/Recorder: the object has no Recorder"},
        {"unknown reference", obj(R"({"type": "Probe", "obj": "@ghost"})"),
         "objects[0].components[0].obj: unknown reference @ghost"},
        {"unknown reference in a list", obj(R"({"type": "Probe", "objs": ["@b", "@ghost"]})"),
         "objects[0].components[0].objs[1]: unknown reference @ghost"},
        {"reference to a missing component", obj(R"({"type": "Probe", "rec": "@a"})"),
         "objects[0].components[0].rec: reference @a does not lead to a component of the field's type"},
        {"component named for an object field", obj(R"({"type": "Probe", "obj": "@b/Probe"})"),
         "components[0].obj: reference @b/Probe must name an object, not a component"},
        {"malformed reference", obj(R"({"type": "Probe", "obj": "b"})"), "components[0].obj: expected a reference"},
        {"duplicate id", R"({"objects": [{"id": "a"}, {"children": [{"id": "a"}]}]})",
         "objects[1].children[0].id: the id \"a\" is used twice"},
        {"int field given text", obj(R"({"type": "Probe", "number": "five"})"),
         "objects[0].components[0].number: expected an integer, found string"},
        {"int field out of range", obj(R"({"type": "Probe", "number": 1e20})"),
         "components[0].number: integer out of range"},
        {"bool field given a number", obj(R"({"type": "Probe", "flag": 1})"), "components[0].flag: expected a bool"},
        {"list element of the wrong type", obj(R"({"type": "Probe", "values": [1, "a"]})"),
         "components[0].values[1]: expected an integer"},
        {"vector of the wrong shape", obj("", R"(, "rect": {"pos": [1]})"), "objects[0].rect.pos: expected [x, y]"},
        {"vector beyond the float range", obj("", R"(, "rect": {"pos": [0, -1e300]})"),
         "objects[0].rect.pos: number out of range"},
        {"float field beyond the float range", obj(R"({"type": "Probe", "ratio": 3.5e38})"),
         "components[0].ratio: number out of range"},
        {"drag threshold beyond the float range", R"({"dragThreshold": 1e300})",
         "dragThreshold: expected a number of pixels"},
        {"negative drag threshold", R"({"dragThreshold": -1})", "dragThreshold: expected a number of pixels"},
        {"bad colour", obj(R"({"type": "Probe", "color": "#GG0000"})"), "components[0].color: expected a colour"},
        {"sprite without prefix", obj(R"({"type": "Probe", "sprite": "ui/star"})"),
         "components[0].sprite: expected \"sprite:path\""},
        {"enabled given text", obj(R"({"type": "Probe", "enabled": "yes"})"), "components[0].enabled: expected a bool"},
        {"name given a number", R"({"objects": [{"name": 3}]})", "objects[0].name: expected a text"},
        {"children not a list", R"({"objects": [{"children": {}}]})", "objects[0].children: expected a list of objects"},
        {"objects not a list", R"({"objects": {}})", "objects: expected a list of objects"},
        {"scene not an object", R"([1, 2])", "(top): a scene file is one object"},
        {"syntax error", R"({"objects": [{"name": "A"},)", "parse error"},
        {"empty file", "", "parse error"},
        {"template that includes itself", R"({"objects": [{"name": "x"}, {"template": "template:Loop"}]})",
         "objects[1].template: " + dir.path() +
             "/templates/Loop.json: children[0].template: the template \"Loop\" includes itself"},
        {"missing template", R"({"objects": [{"template": "template:Nope"}]})", "objects[0].template: no template \"Nope\""},
        {"template with a syntax error", R"({"objects": [{"template": "template:Broken"}]})",
         "objects[0].template: " + dir.path() + "/templates/Broken.json: [json.exception.parse_error"},
        {"template from resources with a syntax error", R"({"objects": [{"template": "template:Cards/Torn"}]})",
         "objects[0].template: " + dir.path() + "/resources/Cards/Torn.json: [json.exception.parse_error"},
        {"template with a bad field", R"({"objects": [{"template": "template:BadInside"}]})",
         "BadInside.json: components[0].number: expected an integer"},
        {"template copy with components", R"({"objects": [{"template": "template:Cards/Card", "components": []}]})",
         "objects[0].components: unknown field"},
        {"templates that fan out past the object limit", R"({"objects": [{"template": "template:Fan0"}]})",
         "more than 100000 objects to build"},
        // The parser ends a line comment at a carriage return: the nesting after it counts.
        {"children nested deep behind a comment",
         R"({"objects": [ // x)"
         "\r" +
             deepChildren + "]}",
         "nesting deeper than 64"},
    };

    // The build list only maps names to files. bad.json does not exist yet; it is rewritten for
    // every case under the same name, so the list is loaded once.
    dir.Write("scenes/build.json",
              R"({"scenes": [{"name": "Good", "file": "good.json"}, {"name": "Bad", "file": "bad.json"}]})");
    dir.Write("scenes/good.json", kGoodScene);
    ASSERT_TRUE(runtime->LoadBuildList());
    ASSERT_TRUE(runtime->LoadSceneNow("Good"));
    // Kept to compare addresses after each failed load: a scene that had been replaced or rebuilt
    // would not be this one.
    Scene* good = runtime->ActiveScene();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        dir.Write("scenes/bad.json", k.text);
        // Must come before the load, so that entries left from loading Good or from an earlier
        // case do not count as components woken by this one.
        Journal().clear();
        {
            // The inner block ends this capture before the direct load below starts its own.
            LogCapture log;
            EXPECT_FALSE(runtime->LoadSceneNow("Bad"));
            std::string all;
            for (const auto& l : log.Lines()) all += l.text + "\n";
            // All lines are joined first so that a wrong count prints everything that was logged.
            EXPECT_EQ(log.Lines().size(), 1u) << all;
            // Without a line, the reads below would touch an empty list. The rest of this case is
            // skipped and the next one still runs.
            if (log.Lines().empty()) continue;
            const std::string& line = log.Lines().back().text;
            EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
            // The runtime reports the full path of the file, whereas the direct load below reports
            // just the name it was handed.
            EXPECT_NE(line.find(dir.path() + "/scenes/bad.json: "), std::string::npos) << line;
            EXPECT_NE(line.find(k.want), std::string::npos) << line;
        }
        // Nothing was woken, the running scene is untouched.
        EXPECT_TRUE(Journal().empty());
        EXPECT_EQ(runtime->ActiveScene(), good);
        EXPECT_EQ(good->roots().size(), 2u);

        // Straight through the loader: the target scene stays empty.
        SceneLoader loader(reg, dir.path());
        Scene fresh("Fresh", 1);
        std::string error;
        LogCapture quiet;
        EXPECT_FALSE(loader.LoadSceneText(k.text, "bad.json", fresh, error));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
        EXPECT_TRUE(fresh.roots().empty());
        // 10 is the value a new scene starts with. The cases with a bad threshold must leave it as
        // it was too.
        EXPECT_EQ(fresh.m_dragThreshold, 10);
    }
}

namespace {
// A registered subtype: it inherits its base's fields and, through Base(), its methods.
class LoudProbe : public Probe {
    PF_COMPONENT_NOFIELDS(LoudProbe)
};
// Loop1 and Loop2 both derive from Probe in C++. They form a loop only in the registry, where the
// test names each as the base of the other.
class Loop1 : public Probe {
    PF_COMPONENT_NOFIELDS(Loop1)
};
class Loop2 : public Probe {
    PF_COMPONENT_NOFIELDS(Loop2)
};
}  // namespace

// Covers the name lookup by itself first, then loads a file in which a subtype is both the
// component built and the target of a call.
TEST_F(SceneLoaderTest, SubtypesReachTheirBaseMethodsByName) {
    reg.Add<LoudProbe>().Base("Probe");
    // Loop2 is not registered yet at this point, so a base may be named ahead of its registration.
    // The chain goes from Loop1 to Loop2 and back without reaching Probe, which is why Ping is not
    // found even though the C++ class inherits it.
    reg.Add<Loop1>().Base("Loop2");
    reg.Add<Loop2>().Base("Loop1");
    // The lookup falls back to the base's own entry, so both names give the same pointer.
    EXPECT_EQ(reg.FindMethod("LoudProbe", "TakeInt"), reg.FindMethod("Probe", "TakeInt"));
    EXPECT_EQ(reg.FindMethod("Probe", "Nope"), nullptr);
    EXPECT_EQ(reg.FindMethod("Loop1", "Ping"), nullptr);  // a base chain that loops ends
    EXPECT_EQ(reg.FindMethod("Unknown", "Ping"), nullptr);
    EXPECT_EQ(reg.Create("Unknown"), nullptr);

    SceneLoader loader(reg, dir.path());
    Scene s("S", 0);
    std::string error;
    // "number" and "onFire" are declared by Probe, so the loader has to find fields through the
    // base as well. The call targets the very component that holds it.
    ASSERT_TRUE(loader.LoadSceneText(R"({"objects": [{"id": "x", "components": [
        {"type": "LoudProbe", "number": 2, "onFire": [{"target": "@x/LoudProbe", "method": "TakeInt", "arg": 5}]}]}]})",
                                     "s.json", s, error))
        << error;
    auto* p = s.roots()[0]->GetComponent<LoudProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->number, 2);
    // Shows that the method found through the base really runs on the subtype: the call with 5
    // lands in its own list.
    p->onFire.Invoke();
    EXPECT_EQ(p->got, (std::vector<std::string>{"int 5"}));
    EXPECT_EQ(s.roots()[0]->GetComponent<Probe>(), p);  // found through its base type too
}
