// The list of joined components gives what a scene lookup finds, in the same order, through every
// kind of change to the hierarchy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/core/HierarchyList.h"

using namespace platform;

namespace {

// Joins the list when enabled and leaves it when disabled, which is all the upkeep the list gets
// from this test. The pointer is static because AddComponent creates the component without
// arguments, leaving no way to pass a list in.
class Member : public Component {
public:
    static inline HierarchyList<Member>* list = nullptr;
    void OnEnable() override {
        if (list) list->Add(this);
    }
    void OnDisable() override {
        if (list) list->Remove(this);
    }
};

struct HierarchyListFixture : ::testing::Test {
    Engine engine;
    HierarchyList<Member> members;
    void SetUp() override { Member::list = &members; }
    // Runs before the fixture's fields are destroyed. The list goes before the engine, being
    // declared after it, so a callback during the engine's destruction must find null here.
    void TearDown() override { Member::list = nullptr; }

    GameObject* make(const std::string& name, GameObject* parent = nullptr, int components = 1) {
        GameObject* g = engine.CreateGameObject(name, parent ? &parent->transform() : nullptr);
        for (int i = 0; i < components; ++i) g->AddComponent<Member>();
        return g;
    }
    // Names in the list's order, against the lookup's.
    void expectSameAsLookup(const std::string& step) {
        std::vector<std::string> listed, found;
        for (Member* m : members.Live()) listed.push_back(m->gameObject()->name());
        for (Member* m : engine.FindObjectsOfType<Member>()) found.push_back(m->gameObject()->name());
        // Compares order as well as content; an object with two components has to appear twice on
        // both sides.
        EXPECT_EQ(listed, found) << "after " << step;
    }
};

TEST_F(HierarchyListFixture, FollowsTheLookupThroughEveryChange) {
    GameObject* a = make("a");
    GameObject* b = make("b");
    GameObject* a1 = make("a1", a, 2);
    GameObject* a2 = make("a2", a);
    make("a1x", a1);
    GameObject* bare = engine.CreateGameObject("bare", &b->transform());
    make("bare1", bare);
    expectSameAsLookup("building");
    // One each on a, b, a2, a1x and bare1, two on a1, and none on bare. ASSERT stops here if the
    // starting tree is wrong, since the steps below build on it.
    ASSERT_EQ(members.Live().size(), 7u);

    struct Step {
        const char* what;
        std::function<void()> act;
    };
    // The steps are cumulative, so their order matters. When a is deactivated, a1 already hangs
    // under b and stays active, which lets the next step disable one of its two components on a
    // live object. Destroy and the frame after it are separate steps so that the list is compared
    // both before and after the object is freed.
    const Step steps[] = {
        {"a sibling moved first", [&] { a2->transform().SetSiblingIndex(0); }},
        {"a subtree moved under another root", [&] { a1->transform().SetParent(&b->transform()); }},
        {"a child made a root", [&] { bare->transform().SetParent(nullptr); }},
        {"a root kept across loads", [&] { engine.DontDestroyOnLoad(bare); }},
        {"a new object under the first root", [&] { make("new", a); }},
        {"an object deactivated", [&] { a->SetActive(false); }},
        {"a component disabled", [&] { a1->GetComponent<Member>()->set_enabled(false); }},
        {"an object reactivated", [&] { a->SetActive(true); }},
        {"a child moved last", [&] { a->transform().GetChild(0)->SetAsLastSibling(); }},
        {"a component re-enabled", [&] { a1->GetComponent<Member>()->set_enabled(true); }},
        {"an object being destroyed", [&] { Destroy(a2); }},
        {"the frame that frees it", [&] { engine.RunFrame(); }},
        {"a component added to an object with one", [&] { b->AddComponent<Member>(); }},
    };
    for (const Step& s : steps) {
        s.act();
        expectSameAsLookup(s.what);
    }
}

}  // namespace
