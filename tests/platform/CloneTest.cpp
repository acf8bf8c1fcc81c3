// Instantiate: deep copies of registered fields, references into the copied
// subtree remapped, outside ones kept, code listeners left behind.
#include "CoreFixture.h"
#include "platform/TemplateAsset.h"

using namespace coretest;

namespace {

// Builds one panel whose Probe refers to objects inside the panel, to the panel itself, to objects
// outside it and to null, so one copy shows how each kind is treated. The runtime and the registry
// come from CoreTest.
class CloneTest : public CoreTest {
protected:
    //  outside (Recorder "outside", Probe)
    //  holder (moved)
    //    Panel (Probe: every field kind)
    //      Item (Recorder "item", MarkerA)
    //      Hidden (inactive, Recorder "hidden")
    CloneTest() {
        outside = Make("outside");
        outsideRec = outside->AddComponent<Recorder>("outside");
        outsideProbe = outside->AddComponent<Probe>();
        holder = Make("holder");
        // The holder is shifted and turned so that the panel's local and world placements differ;
        // otherwise the placement test could not tell them apart.
        holder->transform()->SetAnchoredPosition({300, 200});
        holder->transform()->SetLocalRotationZ(90);
        panel = Make("Panel", holder);
        panel->transform()->SetAnchoredPosition({40, 10});
        panel->transform()->SetSizeDelta({120, 80});
        panel->transform()->SetLocalScale(Vector2{2, 2});
        item = Make("Item", panel);
        itemRec = item->AddComponent<Recorder>("item");
        item->AddComponent<MarkerA>();
        hidden = Make("Hidden", panel);
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>("hidden");

        probe = panel->AddComponent<Probe>();
        probe->number = 7;
        probe->ratio = 0.25f;
        probe->text = "hi";
        probe->flag = true;
        probe->obj = item;
        probe->rec = outsideRec;
        probe->objs = {item, outside, panel, nullptr};
        probe->values = {1, 2, 3};
        probe->inner.a = 5;
        probe->inner.who = hidden;
        probe->color = {0.1f, 0.2f, 0.3f, 0.4f};
        // Bound calls are written straight into m_calls as target, method and argument. The first
        // and third aim at the panel's own Probe and have to follow the copy, the second aims
        // outside and has to stay. The listener added last is code and counts in codeCalls.
        probe->onFire.m_calls.push_back({probe, reg.FindMethod("Probe", "Ping"), {}});
        probe->onFire.m_calls.push_back({outsideProbe, reg.FindMethod("Probe", "Ping"), {}});
        probe->onFire.m_calls.push_back({probe, reg.FindMethod("Probe", "TakeObject"), Ref<Object>(item)});
        probe->onFire.AddListener([this] { ++codeCalls; });
        // Drops the entries made while building, so that the tests see those of the copies alone.
        Journal().clear();
    }

    GameObject *outside, *holder, *panel, *item, *hidden;
    Recorder *outsideRec, *itemRec;
    Probe *outsideProbe, *probe;
    int codeCalls = 0;
};

}  // namespace

TEST_F(CloneTest, CopiesFieldsRemapsInsideReferencesAndLeavesCodeListeners) {
    GameObject* copy = runtime->Instantiate(panel, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->parent(), holder);
    // Children keep their order, so index 0 is the copy of Item and index 1 that of Hidden.
    ASSERT_EQ(copy->childCount(), 2);
    GameObject* copyItem = copy->GetChild(0);
    GameObject* copyHidden = copy->GetChild(1);
    EXPECT_EQ(copyItem->name(), "Item");  // only the copied root is renamed
    EXPECT_NE(copyItem, item);
    EXPECT_FALSE(copyHidden->activeSelf());
    EXPECT_EQ(copyItem->GetComponent<Recorder>()->tag, "item");
    EXPECT_NE(copyItem->GetComponent<MarkerA>(), nullptr);

    auto* p = copy->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p, probe);
    EXPECT_EQ(p->number, 7);
    EXPECT_EQ(p->ratio, 0.25f);
    EXPECT_EQ(p->text, "hi");
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->color, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(p->inner.a, 5);
    // Inside the copied subtree: the copies; outside it: the same objects.
    EXPECT_EQ(p->obj.get(), copyItem);
    EXPECT_EQ(p->rec.get(), outsideRec);
    EXPECT_EQ(p->inner.who.get(), copyHidden);
    ASSERT_EQ(p->objs.size(), 4u);
    EXPECT_EQ(p->objs[0].get(), copyItem);
    EXPECT_EQ(p->objs[1].get(), outside);
    EXPECT_EQ(p->objs[2].get(), copy);
    EXPECT_EQ(p->objs[3].get(), nullptr);
    // Growing the copy's list would show in the original if the two shared storage.
    p->values.push_back(4);
    EXPECT_EQ(probe->values, (std::vector<int>{1, 2, 3}));  // a deep copy

    // Bound calls come along (targets and object arguments remapped); code listeners do not.
    ASSERT_EQ(p->onFire.m_calls.size(), 3u);
    EXPECT_EQ(p->onFire.m_calls[0].target.get(), p);
    EXPECT_EQ(p->onFire.m_calls[1].target.get(), outsideProbe);
    // ListenerCount takes in code listeners alone: the copy has three bound calls and still counts
    // 0.
    EXPECT_EQ(p->onFire.ListenerCount(), 0u);
    EXPECT_EQ(probe->onFire.ListenerCount(), 1u);
    // Calls run in list order: a ping on the copy, a ping on the outside Probe, then TakeObject
    // with the copied Item. The original's pings stay at 0, which shows that the first call was
    // really moved over.
    p->onFire.Invoke();
    EXPECT_EQ(p->got, (std::vector<std::string>{"ping", "object Item"}));
    EXPECT_EQ(probe->pings, 0);
    EXPECT_EQ(outsideProbe->pings, 1);
    EXPECT_EQ(codeCalls, 0);
    probe->onFire.Invoke();
    EXPECT_EQ(codeCalls, 1);
    EXPECT_EQ(probe->pings, 1);

    // The copy's components wake (the active ones only); Start comes with the next frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:item"}));
    runtime->Step(0.1f);
    // Two entries, because this is the first Step of the test: the original Item had not started
    // either.
    EXPECT_EQ(JournalOf("Start:item").size(), 2u);

    // Destroying the original leaves the copy's references alone.
    Destroy(panel);
    // One frame passes so that the removal can run its course before the references are read
    // again.
    runtime->Step(0.1f);
    EXPECT_EQ(p->obj.get(), copyItem);
    EXPECT_EQ(p->objs[2].get(), copy);
}

// Runs one source through the three placements. Local values must match exactly when local
// placement is kept; otherwise the world values must match, within a small tolerance because they
// are worked out anew in floats.
TEST_F(CloneTest, PlacementKeepsLocalUnderAParentOrWorldWhenAsked) {
    RectTransform* src = panel->transform();
    struct Case {
        const char* what;
        GameObject* parent;
        bool keepWorld;
    };
    GameObject* other = Make("other");
    other->transform()->SetAnchoredPosition({-500, 50});
    // The new parent is shifted and half size, so keeping the world placement takes new local
    // values: the panel's scale of 2 has to become 4 under a parent at 0.5.
    other->transform()->SetLocalScale(Vector2{0.5f, 0.5f});
    const Case cases[] = {
        {"no parent: a root of the active scene where the original is", nullptr, false},
        {"under a parent, keeping local placement", other, false},
        {"under a parent, keeping world placement", other, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        GameObject* copy = runtime->Instantiate(panel, k.parent, k.keepWorld);
        ASSERT_NE(copy, nullptr);
        RectTransform* t = copy->transform();
        EXPECT_EQ(copy->parent(), k.parent);
        EXPECT_EQ(copy->scene(), &scene());
        EXPECT_EQ(t->sizeDelta(), src->sizeDelta());
        // The case without a parent takes the other branch even though keepWorld is false: with no
        // parent to be relative to, the copy has to appear where the original is.
        if (k.parent && !k.keepWorld) {
            EXPECT_EQ(t->anchoredPosition(), src->anchoredPosition());
            EXPECT_EQ(t->localScale(), src->localScale());
            EXPECT_EQ(t->localEulerAngles(), src->localEulerAngles());
        } else {
            EXPECT_NEAR(t->position().x, src->position().x, 1e-3f);
            EXPECT_NEAR(t->position().y, src->position().y, 1e-3f);
            EXPECT_NEAR(t->worldRotationZ(), src->worldRotationZ(), 1e-3f);
            EXPECT_NEAR(t->lossyScale().x, src->lossyScale().x, 1e-4f);
        }
    }
    // The cast names the GameObject overload; null in gives null out.
    EXPECT_EQ(runtime->Instantiate(static_cast<GameObject*>(nullptr)), nullptr);

    // A copy without a parent joins the active scene even when the original
    // lives below an object that survives loads.
    runtime->DontDestroyOnLoad(holder);
    GameObject* copy = runtime->Instantiate(panel);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->scene(), &scene());
    EXPECT_NEAR(copy->transform()->position().x, src->position().x, 1e-3f);
    // Holds for the surviving object itself as well as for one below it.
    EXPECT_EQ(runtime->Instantiate(holder)->scene(), &scene());
}

TEST_F(CloneTest, ATemplateCopyResolvesItsReferencesToItsOwnObjects) {
    TemplateAsset tmpl;
    tmpl.path = "Card";
    tmpl.file = "Card.json";
    // "@face" finds an object by its id, not by its name "Face", and "@face/Recorder" finds a
    // component on that object. The bound call's target is written in the same way.
    tmpl.root = Json::parse(R"({
        "name": "Card",
        "components": [{"type": "Probe", "number": 3, "obj": "@face", "rec": "@face/Recorder",
                        "onFire": [{"target": "@face/Probe", "method": "TakeInt", "arg": 9}]}],
        "children": [{"id": "face", "name": "Face", "active": true,
                      "components": [{"type": "Recorder", "tag": "face"}, {"type": "Probe"}]}]
    })");
    // The same template is built twice, once under a parent and once as a root, so the id "face"
    // exists in two copies and must resolve within each one.
    GameObject* a = runtime->Instantiate(tmpl, holder);
    GameObject* b = runtime->Instantiate(tmpl);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->name(), "Card(Clone)");
    EXPECT_EQ(a->parent(), holder);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(b->scene(), &scene());
    for (GameObject* g : {a, b}) {
        auto* p = g->GetComponent<Probe>();
        GameObject* face = g->FindChild("Face");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(p->number, 3);
        EXPECT_EQ(p->obj.get(), face);
        EXPECT_EQ(p->rec.get(), face->GetComponent<Recorder>());
        // Each Face must have got exactly one call. If b's event were bound to a's Face, b's own
        // would still be empty here.
        p->onFire.Invoke();
        EXPECT_EQ(face->GetComponent<Probe>()->got, (std::vector<std::string>{"int 9"}));
    }
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:face", "Awake:face"}));

    // A template that cannot be built gives null and one line.
    TemplateAsset bad = tmpl;
    // A single reference is broken; the rest of the template stays valid, so the one error must
    // name the file, the component index and the field.
    bad.root["components"][0]["obj"] = "@nobody";
    LogCapture log;
    EXPECT_EQ(runtime->Instantiate(bad), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Card.json: components[0].obj: unknown reference @nobody")) << log.Lines()[0].text;
    // a is not among the roots because it was placed under holder. A failed build that left its
    // root behind would make four.
    EXPECT_EQ(scene().roots().size(), 3u);  // outside, holder and b: nothing half-built
}
