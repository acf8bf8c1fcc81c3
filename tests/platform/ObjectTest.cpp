// Object model: hierarchy, sibling order, component and subtree lookups,
// active flags, run-time components, weak references and re-parenting.
#include "CoreFixture.h"

using namespace coretest;

namespace {

// Direct children in sibling order, without descending further.
std::vector<std::string> ChildNames(const GameObject* g) {
    std::vector<std::string> out;
    for (int i = 0; i < g->childCount(); ++i) out.push_back(g->GetChild(i)->name());
    return out;
}

std::vector<std::string> RootNames(const Scene& s) {
    std::vector<std::string> out;
    for (const auto& r : s.roots()) out.push_back(r->name());
    return out;
}

// The components may be typed as an interface such as IMarker, so the owner's name is reached by a
// dynamic_cast across to Component. The result isn't tested for null, so T must be polymorphic and
// its objects must be components. An object with two matches is listed twice.
template <class T>
std::vector<std::string> OwnerNames(const std::vector<T*>& comps) {
    std::vector<std::string> out;
    for (auto* c : comps) out.push_back(dynamic_cast<Component*>(c)->name());
    return out;
}

void ExpectNear(Vector2 got, Vector2 want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

class ObjectTest : public CoreTest {};

}  // namespace

TEST_F(ObjectTest, ParentRootAndFindChildByNameAndPath) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    GameObject* c = Make("C", b);
    // Lookups by name must return the earlier of the two, so the paths below expect c.
    GameObject* c2 = Make("C", b);  // a second child of the same name
    EXPECT_EQ(c->parent(), b);
    EXPECT_EQ(c->root(), a);
    EXPECT_EQ(a->root(), a);
    EXPECT_EQ(c->scene(), &scene());
    EXPECT_EQ(c->transform()->parent(), b->transform());
    EXPECT_EQ(c->transform()->root(), a->transform());

    struct Case {
        const char* path;
        GameObject* want;
    };
    // An empty path is the object itself. A step matches direct children alone, so "C" is not
    // found from A although B has one, and the empty step in "B//C" matches nothing.
    const Case cases[] = {{"B", b}, {"B/C", c}, {"", a}, {"C", nullptr}, {"B/X", nullptr}, {"B//C", nullptr}};
    for (const auto& k : cases) EXPECT_EQ(a->FindChild(k.path), k.want) << k.path;
    EXPECT_EQ(a->transform()->Find("B/C"), c->transform());
    EXPECT_EQ(scene().Find("A/B/C"), c);
    // A scene path starts at a root, and B isn't one.
    EXPECT_EQ(scene().Find("B"), nullptr);
    EXPECT_NE(c2, c);
}

TEST_F(ObjectTest, SiblingOrder) {
    struct Case {
        const char* what;
        const char* mover;
        // -1 and -2 are taken as codes, so the negative index under test is -7.
        int op;  // -1 first, -2 last, else SetSiblingIndex(op)
        std::vector<std::string> want;
    };
    // The index is where the object ends up once it has left its old place: a moved to 2 in a b c
    // d gives b c a d. Indices outside the range go to the nearest end.
    const Case cases[] = {
        {"first", "c", -1, {"c", "a", "b", "d"}},
        {"last", "a", -2, {"b", "c", "d", "a"}},
        {"index forward", "a", 2, {"b", "c", "a", "d"}},
        {"index back", "d", 1, {"a", "d", "b", "c"}},
        {"index past the end", "b", 99, {"a", "c", "d", "b"}},
        {"negative index", "c", -7, {"c", "a", "b", "d"}},
    };
    // Mixes calls on the object and on its transform, so both entry points are exercised.
    auto move = [](GameObject* g, int op) {
        if (op == -1)
            g->SetAsFirstSibling();
        else if (op == -2)
            g->transform()->SetAsLastSibling();
        else
            g->SetSiblingIndex(op);
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // A new scene per case, so that an order left by one move doesn't feed the next and the
        // root list holds nothing else.
        runtime->NewEmptyScene();
        GameObject* p = Make("p");
        for (const char* n : {"a", "b", "c", "d"}) Make(n, p);
        GameObject* child = p->FindChild(k.mover);
        move(child, k.op);
        EXPECT_EQ(ChildNames(p), k.want);
        // The expected index is read from the wanted order, so the list and GetSiblingIndex must
        // agree.
        auto at = std::find(k.want.begin(), k.want.end(), k.mover) - k.want.begin();
        EXPECT_EQ(child->GetSiblingIndex(), at);

        // The same moves among the roots of a scene.
        runtime->NewEmptyScene();
        for (const char* n : {"a", "b", "c", "d"}) Make(n);
        move(scene().Find(k.mover), k.op);
        EXPECT_EQ(RootNames(scene()), k.want);
        EXPECT_EQ(scene().Find(k.mover)->GetSiblingIndex(), at);
    }
}

TEST_F(ObjectTest, ComponentLookupsFollowComponentOrder) {
    GameObject* g = Make("g");
    auto* b = g->AddComponent<MarkerB>();
    auto* r = g->AddComponent<Recorder>();
    auto* a = g->AddComponent<MarkerA>();
    // MarkerB was added before MarkerA, so a search by their shared interface must find b first.
    // The cast makes both sides IMarker pointers, whose address may differ from that of the
    // component.
    EXPECT_EQ(g->GetComponent<IMarker>(), static_cast<IMarker*>(b));
    EXPECT_EQ(g->GetComponent<MarkerA>(), a);
    EXPECT_EQ(g->GetComponent<Recorder>(), r);
    EXPECT_EQ(g->GetComponent<Component>(), g->transform());  // the rectangle comes first
    EXPECT_EQ(g->GetComponents<IMarker>(), (std::vector<IMarker*>{b, a}));
    EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
    // The three added here and the RectTransform the object came with.
    EXPECT_EQ(g->GetComponents<Component>().size(), 4u);
}

TEST_F(ObjectTest, SubtreeLookupsSelfFirstThenPreOrderWithAndWithoutInactive) {
    //  root(A)
    //    c1(B, inactive)
    //      c1a(A)
    //    c2(A, MarkerB)
    //      c2a(B)
    //    c3(B)
    GameObject* root = Make("root");
    GameObject* c1 = Make("c1", root);
    GameObject* c1a = Make("c1a", c1);
    GameObject* c2 = Make("c2", root);
    GameObject* c2a = Make("c2a", c2);
    GameObject* c3 = Make("c3", root);
    root->AddComponent<MarkerA>();
    c1->AddComponent<MarkerB>();
    c1a->AddComponent<MarkerA>();
    c2->AddComponent<MarkerA>();
    c2->AddComponent<MarkerB>();
    c2a->AddComponent<MarkerB>();
    c3->AddComponent<MarkerB>();
    // c1a keeps its own active flag and is inactive purely through its parent.
    c1->SetActive(false);

    using V = std::vector<std::string>;
    // Pre-order means a whole branch before the next sibling: c2a comes before c3. c2 shows twice
    // because it carries both markers.
    EXPECT_EQ(OwnerNames(root->GetComponentsInChildren<IMarker>(false)), (V{"root", "c2", "c2", "c2a", "c3"}));
    EXPECT_EQ(OwnerNames(root->GetComponentsInChildren<IMarker>(true)), (V{"root", "c1", "c1a", "c2", "c2", "c2a", "c3"}));
    // c1 is earlier and has a MarkerB, but being inactive it is passed over. Asking for inactive
    // objects on the next line makes it the answer.
    EXPECT_EQ(root->GetComponentInChildren<MarkerB>(false)->name(), "c2");
    EXPECT_EQ(root->GetComponentInChildren<MarkerB>(true)->name(), "c1");
    EXPECT_EQ(root->GetComponentInChildren<MarkerA>(false)->name(), "root");  // self first
    EXPECT_EQ(c2->GetComponentInChildren<MarkerB>()->name(), "c2");

    // Called on an inactive object: nothing unless inactive ones are asked for.
    EXPECT_TRUE(c1->GetComponentsInChildren<IMarker>(false).empty());
    // c1a has a MarkerA and its own flag is on, but the branch is inactive, so the search returns
    // null.
    EXPECT_EQ(c1->GetComponentInChildren<MarkerA>(false), nullptr);
    EXPECT_EQ(OwnerNames(c1->GetComponentsInChildren<IMarker>(true)), (V{"c1", "c1a"}));

    // Upwards: self first, then each parent.
    EXPECT_EQ(c2a->GetComponentInParent<MarkerA>()->name(), "c2");
    // The upward search has no flag here and finds c1 even though both objects are inactive.
    EXPECT_EQ(c1a->GetComponentInParent<MarkerB>()->name(), "c1");
    EXPECT_EQ(c3->GetComponentInParent<MarkerA>()->name(), "root");
}

TEST_F(ObjectTest, ActiveSelfAndInHierarchy) {
    GameObject* a = Make("a");
    GameObject* b = Make("b", a);
    GameObject* c = Make("c", b);
    // The first three are the flags to set, the other three the expected activeInHierarchy: an
    // object's own flag and those of its ancestors combined. In the second row just a is off, yet
    // b and c become inactive while their own flags still read true.
    struct Case {
        bool a, b, c;
        bool inA, inB, inC;
    };
    const Case cases[] = {
        {true, true, true, true, true, true},       {false, true, true, false, false, false},
        {true, false, true, true, false, false},    {true, true, false, true, true, false},
        {false, false, false, false, false, false},
    };
    for (const auto& k : cases) {
        a->SetActive(k.a);
        b->SetActive(k.b);
        c->SetActive(k.c);
        EXPECT_EQ(c->activeSelf(), k.c);
        EXPECT_EQ(b->activeSelf(), k.b);
        EXPECT_EQ(a->activeInHierarchy(), k.inA);
        EXPECT_EQ(b->activeInHierarchy(), k.inB);
        EXPECT_EQ(c->activeInHierarchy(), k.inC);
    }
    // The last row left the three objects off, so this component starts out inactive.
    auto* r = c->AddComponent<Recorder>();
    EXPECT_FALSE(r->isActiveAndEnabled());
    a->SetActive(true);
    b->SetActive(true);
    c->SetActive(true);
    EXPECT_TRUE(r->isActiveAndEnabled());
    // The component's own switch is separate from the object's: with the whole chain active, it
    // alone makes the answer false.
    r->SetEnabled(false);
    EXPECT_FALSE(r->isActiveAndEnabled());
}

TEST_F(ObjectTest, AddComponentAtRunTimeWakesWhenActive) {
    GameObject* on = Make("on");
    GameObject* parent = Make("parent");
    GameObject* off = Make("off", parent);
    parent->SetActive(false);

    on->AddComponent<Recorder>("on");
    // Awake has run by the time AddComponent returns; no frame has been stepped.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:on"}));
    off->AddComponent<Recorder>("off");
    EXPECT_EQ(Journal().size(), 1u);  // asleep under an inactive parent

    // Switched off itself before the parent is switched on, so that the two reasons for being
    // inactive are tested one at a time.
    off->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Journal().size(), 1u);  // still inactive itself
    off->SetActive(true);
    EXPECT_EQ(Journal().back(), "Awake:off");
    // Another round of off and on must not repeat Awake: the two entries are one for each
    // recorder.
    off->SetActive(false);
    off->SetActive(true);
    EXPECT_EQ(JournalOf("Awake").size(), 2u);  // once each

    // Start, unlike Awake, waits for the next frame, then runs once for both in the order they
    // woke.
    runtime->Step(0.1f);
    EXPECT_EQ(JournalOf("Start"), (std::vector<std::string>{"Start:on", "Start:off"}));
}

TEST_F(ObjectTest, ReferencesReadEmptyOnceTheTargetIsDestroyed) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    auto* rec = child->AddComponent<Recorder>();
    auto* marker = parent->AddComponent<MarkerA>();
    Ref<GameObject> refChild = child;
    Ref<Recorder> refRec = rec;
    // The reference is held through an interface that may sit at another address than the
    // component, and must still notice its destruction.
    Ref<IMarker> refMarker = static_cast<IMarker*>(marker);
    // Converted from a Ref to another type: the copy has to follow the same target and empty
    // together with it.
    Ref<Component> refMarkerAsComponent = Ref<MarkerA>(marker);
    Ref<RectTransform> refRect = child->transform();

    // Removes one component. Its object and the child below must stay, as the checks after the
    // step show.
    Destroy(marker);
    runtime->Step(0.1f);
    EXPECT_EQ(refMarker, nullptr);
    EXPECT_EQ(refMarkerAsComponent.get(), nullptr);
    EXPECT_EQ(parent->GetComponent<MarkerA>(), nullptr);
    EXPECT_EQ(refChild.get(), child);

    Destroy(parent);
    EXPECT_EQ(refRec.get(), rec);  // still there until the end of the frame
    EXPECT_TRUE(parent->IsDestroyPending());
    // Destruction is carried out during this step and takes the child and its components with the
    // parent. The raw pointers parent, child and rec must not be used from here on.
    runtime->Step(0.1f);
    EXPECT_FALSE(refChild);
    EXPECT_EQ(refRec, nullptr);
    // Calls the operator by name to read the pointer it returns; writing refRec->member would
    // dereference null.
    EXPECT_EQ(refRec.operator->(), nullptr);
    EXPECT_EQ(refRect.get(), nullptr);
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(ObjectTest, SetParentKeepingWorldOrLocalPlacement) {
    // Old parent: moved, rotated 30 degrees, scaled 2; new parent: rotated 90, scaled (0.5, 3).
    GameObject* oldParent = Make("old");
    oldParent->transform()->SetAnchoredPosition({200, 300});
    oldParent->transform()->SetLocalRotationZ(30);
    oldParent->transform()->SetLocalScale(Vector2{2, 2});
    GameObject* newParent = Make("new");
    newParent->transform()->SetAnchoredPosition({-50, 40});
    newParent->transform()->SetSizeDelta({400, 200});
    newParent->transform()->SetLocalRotationZ(90);
    newParent->transform()->SetLocalScale(Vector2{0.5f, 3});

    // Each block below gets a fresh child, since the blocks move it. The anchors are off centre
    // and not stretched: off centre so that the parent's size affects the placement, not stretched
    // so that the size delta is the size itself under either parent.
    auto makeChild = [&] {
        GameObject* c = Make("child", oldParent);
        RectTransform* t = c->transform();
        t->SetAnchorMin({0.2f, 0.1f});
        t->SetAnchorMax({0.2f, 0.1f});
        t->SetAnchoredPosition({10, 20});
        t->SetSizeDelta({30, 40});
        t->SetLocalRotationZ(15);
        t->SetLocalScale(Vector2{1.5f, 1.5f});
        return c;
    };

    {
        SCOPED_TRACE("keep world");
        GameObject* c = makeChild();
        RectTransform* t = c->transform();
        // Recorded before the move as the reference. World rotation is 30 + 15 = 45, so under a
        // parent turned by 90 the local angle must become 45 - 90 = -45.
        Vector2 pos = t->position();
        float rot = t->worldRotationZ();
        Vector2 scale = t->lossyScale();
        c->SetParent(newParent, true);
        EXPECT_EQ(c->parent(), newParent);
        ExpectNear(t->position(), pos);
        EXPECT_NEAR(t->worldRotationZ(), rot, 1e-3f);
        ExpectNear(t->lossyScale(), scale);
        EXPECT_NEAR(t->localEulerAngles().z, 45 - 90, 1e-3f);
        ExpectNear(t->sizeDelta(), {30, 40});
        // To a root: the world placement still holds.
        c->SetParent(nullptr, true);
        EXPECT_EQ(c->parent(), nullptr);
        EXPECT_EQ(c->scene(), &scene());
        ExpectNear(t->position(), pos);
        EXPECT_NEAR(t->worldRotationZ(), rot, 1e-3f);
        ExpectNear(t->lossyScale(), scale);
    }
    {
        SCOPED_TRACE("keep local");
        GameObject* c = makeChild();
        RectTransform* t = c->transform();
        // Goes through the transform's SetParent, and passing false keeps the stored values, so
        // the child jumps to wherever they lead under the new parent.
        t->SetParent(newParent->transform(), false);
        EXPECT_EQ(c->parent(), newParent);
        ExpectNear(t->anchoredPosition(), {10, 20});
        ExpectNear(t->sizeDelta(), {30, 40});
        // z is 0 because the scale was set from two components, and the move doesn't alter it.
        EXPECT_EQ(t->localScale(), (Vector3{1.5f, 1.5f, 0}));
        EXPECT_EQ(t->localEulerAngles().z, 15);
        // Now placed by the new parent: (0.2, 0.1) of its 400x200 rect from its centre.
        Vector2 local{-200 + 80 + 10, -100 + 20 + 20};
        ExpectNear(t->position(), newParent->transform()->LocalToWorld().Apply(local));
        EXPECT_EQ(c->GetSiblingIndex(), newParent->childCount() - 1);  // appended last
    }
    {
        SCOPED_TRACE("no cycles");
        GameObject* c = makeChild();
        GameObject* grand = Make("grand", c);
        // Moving an object below its own descendant, or below itself, would cut the branch off
        // from the scene as a loop. Both calls leave the parent as it was.
        c->SetParent(grand, false);
        EXPECT_EQ(c->parent(), oldParent);
        c->SetParent(c, true);
        EXPECT_EQ(c->parent(), oldParent);
    }
}

TEST_F(ObjectTest, ReparentingUnderAnActiveParentWakesTheSubtree) {
    GameObject* sleeping = Make("sleeping");
    sleeping->SetActive(false);
    GameObject* c = Make("c", sleeping);
    // No Awake yet: c has its own flag on, but the parent is inactive.
    c->AddComponent<Recorder>("c");
    GameObject* awake = Make("awake");
    EXPECT_TRUE(Journal().empty());
    c->SetParent(awake, false);
    // The move alone makes c active in the hierarchy, and it wakes within SetParent, before any
    // frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake:c"}));
}
