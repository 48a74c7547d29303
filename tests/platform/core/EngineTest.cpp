// Frame order, creation and first-run order, routines, delayed calls, destruction and scene loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Core.h"

using namespace platform;

namespace {

// Points at the running test's log. TearDown clears it before the engine is destroyed, so
// callbacks during that destruction are dropped instead of recorded.
std::vector<std::string>* journal = nullptr;
void note(const std::string& s) {
    if (journal) journal->push_back(s);
}

// Writes each engine callback to the journal as "id.Callback", so a test can compare the exact
// order of calls with a list. The id goes into the text at the time of the call, so events logged
// before it is set carry the default "r".
class Recorder : public Component {
public:
    std::string id = "r";
    void Awake() override { note(id + ".Awake"); }
    void OnEnable() override { note(id + ".OnEnable"); }
    void Start() override { note(id + ".Start"); }
    void FixedUpdate() override { note(id + ".Fixed"); }
    void Update() override { note(id + ".Update"); }
    void LateUpdate() override { note(id + ".Late"); }
    void OnDisable() override { note(id + ".OnDisable"); }
    void OnDestroy() override { note(id + ".OnDestroy"); }
    void Ping() { note(id + ".Ping"); }
};

// A component with no callbacks of its own: it can own routines without adding lines to the
// journal.
class Host : public Component {};

// The first copy to wake registers itself and moves its object out of the reach of scene loads. A
// later copy finds the reference taken and destroys its own object.
class Singleton : public Component {
public:
    // Static, so it carries over from one test to the next. A test that uses it clears it before
    // and after.
    static inline Ref<Singleton> instance;
    int value = 0;
    void Awake() override {
        if (instance) {
            Destroy(gameObject());
            // Without this return the doomed copy would replace the registered one and make itself
            // persistent too.
            return;
        }
        instance = this;
        DontDestroyOnLoad(gameObject());
    }
};

// Points the journal at this test's log while the test body runs. Tests act on the engine, then
// call take() and compare what was recorded.
struct EngineFixture : ::testing::Test {
    std::vector<std::string> log;
    Engine engine;
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    // Sets the id before handing the component over, because AddComponent on an active object runs
    // Awake and OnEnable at once. Set afterwards, the id would be missing from those two entries.
    Recorder* make(const std::string& id, Transform* parent = nullptr) {
        GameObject* go = engine.CreateGameObject(id, parent);
        auto r = std::make_unique<Recorder>();
        r->id = id;
        return static_cast<Recorder*>(go->AddComponent(std::move(r)));
    }
    // Returns the log and leaves it empty, so an expectation covers just the events since the
    // previous call.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

// Registers the names by which the engine reaches members from strings. Invoke("Ping", ...) in the
// delayed call test depends on it.
RAGTAP_COMPONENT(Recorder, r) {
    r.Field("id", &Recorder::id);
    r.Method("Ping", &Recorder::Ping);
}

}  // namespace

TEST_F(EngineFixture, FrameRunsPhysicsStepsThenUpdateThenRoutinesThenLateUpdate) {
    Recorder* r = make("a");
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    // The routine runs to its first co_await inside this call. The recorder is a parameter, not a
    // capture: parameters are copied into the coroutine's frame, while the temporary lambda is
    // gone after this statement.
    r->StartCoroutine([](Recorder* self) -> Routine {
        note("routine.first");
        co_await NextFrame{};
        note("routine.resumed");
        (void)self;
    }(r));
    EXPECT_EQ(take(), (std::vector<std::string>{"routine.first"}));
    // At 60 Hz with a 0.02 s step, frame 0 has no step and frame 1 has one.
    engine.RunFrame();
    // The routine does not resume in frame 0: it was started before that frame, and its NextFrame
    // wait ends in frame 1.
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Start", "a.Update", "a.Late"}));
    engine.RunFrame();
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Fixed", "a.Update", "routine.resumed", "a.Late"}));
}

TEST_F(EngineFixture, StepsFollowGameTimeAtTheCurrentStep) {
    engine.RunFrames(60);
    EXPECT_EQ(engine.fixedStepCount(), 50);
    // Slow motion: time scale and step change together, 25 steps per real second.
    engine.set_timeScale(0.1f);
    // One real second is now 0.1 s of game time, and 0.1 / 0.004 gives the 25 steps. The tolerance
    // of one allows for a part step carried over from before.
    engine.set_fixedDeltaTime(0.004f);
    long long before = engine.fixedStepCount();
    engine.RunFrames(60);
    EXPECT_NEAR(static_cast<double>(engine.fixedStepCount() - before), 25.0, 1.0);
}

TEST_F(EngineFixture, InactiveObjectIsCreatedAtFirstActivationAndChildrenFollowParents) {
    GameObject* parent = engine.CreateGameObject("p");
    // Hidden before the child is made, so the child has never been active and its Awake has to
    // wait.
    parent->SetActive(false);
    auto* child = engine.CreateGameObject("c", &parent->transform())->AddComponent<Recorder>();
    child->id = "c";
    EXPECT_TRUE(take().empty());
    parent->SetActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(take(), (std::vector<std::string>{"c.OnDisable"}));
    parent->SetActive(true);
    // OnEnable alone: Awake belongs to the first activation and does not run again.
    EXPECT_EQ(take(), (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(EngineFixture, MovingUnderAnInactiveParentDisablesAndMovingOutEnablesAgain) {
    GameObject* hidden = engine.CreateGameObject("hidden");
    hidden->SetActive(false);
    GameObject* go = engine.CreateGameObject("go");
    // The component has already logged as "r" by the time its id is set. The take() below throws
    // those entries away.
    go->AddComponent<Recorder>()->id = "g";
    ASSERT_TRUE(go->activeInHierarchy());
    take();
    go->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(take(), (std::vector<std::string>{"g.OnDisable"}));
    go->transform().SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(take(), (std::vector<std::string>{"g.OnEnable"}));
}

TEST_F(EngineFixture, ComponentAddedWhileInactiveIsCreatedAtActivation) {
    GameObject* go = engine.CreateGameObject("zone");
    go->SetActive(false);
    // The id is set before AddComponent, so an Awake that came too early would show up in the
    // journal as "late.Awake".
    auto r = std::make_unique<Recorder>();
    r->id = "late";
    go->AddComponent(std::move(r));
    EXPECT_TRUE(take().empty());
    go->SetActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
}

TEST_F(EngineFixture, DeferredObjectsAwakenTogetherInPreOrderAndStartLaterInCreationOrder) {
    // The last argument holds back the first callbacks, so components and children can be added
    // before any of them wakes.
    GameObject* root = engine.CreateGameObject("root", nullptr, true);
    auto* a = root->AddComponent<Recorder>();
    a->id = "a";
    GameObject* kid = engine.CreateGameObject("kid", &root->transform(), true);
    auto* b = kid->AddComponent<Recorder>();
    b->id = "b";
    EXPECT_TRUE(take().empty());
    engine.Awaken(root);
    // An object finishes both Awake and OnEnable before its child begins, rather than all Awake
    // calls coming first.
    EXPECT_EQ(take(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    engine.RunFrame();
    auto frame = take();
    // Stops the test here if the frame recorded too little, since the next lines index into the
    // list.
    ASSERT_GE(frame.size(), 2u);
    EXPECT_EQ(frame[0], "a.Start");
    EXPECT_EQ(frame[1], "b.Start");
}

TEST_F(EngineFixture, FirstRunHeldBackByDisableOrDeactivationRunsOnceFreedEvenAfterQuietFrames) {
    // Frames with nothing to start skip the pending pass: each way of freeing a waiting first run must still reach it.
    struct Case {
        const char* name;
        // hold keeps the recorder from running before its first frame, and free undoes that. The
        // inactive object is there for the case that moves the recorder beneath it.
        std::function<void(Recorder&, GameObject& away)> hold, free;
    };
    const std::vector<Case> cases = {
        {"enable", [](Recorder& r, GameObject&) { r.set_enabled(false); }, [](Recorder& r, GameObject&) { r.set_enabled(true); }},
        {"activate", [](Recorder& r, GameObject&) { r.gameObject()->SetActive(false); },
         [](Recorder& r, GameObject&) { r.gameObject()->SetActive(true); }},
        {"reparent", [](Recorder& r, GameObject& away) { r.transform().SetParent(&away.transform()); },
         [](Recorder& r, GameObject&) { r.transform().SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* away = engine.CreateGameObject(std::string("away-") + c.name);
        away->SetActive(false);
        Recorder* r = make(c.name);
        c.hold(*r, *away);
        // Three frames with the recorder held back, so the engine has stopped looking for pending
        // first runs when the recorder is freed.
        engine.RunFrames(3);
        take();
        c.free(*r, *away);
        engine.RunFrames(2);
        auto frames = take();
        // Exactly one: zero would mean that freeing did not reach the pending pass, two that the
        // first run was queued again.
        EXPECT_EQ(std::count(frames.begin(), frames.end(), std::string(c.name) + ".Start"), 1);
    }
}

// Runs whatever function a test gives it during Update, which lets the test change the object tree
// while the update loop is under way.
class Switcher : public Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

TEST_F(EngineFixture, AnUpdateThatHidesALaterObjectStopsItsCallsInTheSameFrame) {
    // Whether an object runs is kept between frames: each way of stopping it must reach the loop at once.
    struct Case {
        const char* name;
        void (*hide)(GameObject& holder, GameObject& away);
    };
    const Case cases[] = {
        {"deactivate an ancestor", [](GameObject& holder, GameObject&) { holder.SetActive(false); }},
        {"destroy an ancestor", [](GameObject& holder, GameObject&) { Destroy(&holder); }},
        {"move under an inactive object", [](GameObject& holder, GameObject& away) { holder.transform().SetParent(&away.transform()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* away = engine.CreateGameObject("away");
        away->SetActive(false);
        // Made before the recorder, so its Update comes earlier in the frame and can hide an
        // object whose turn is still ahead.
        auto* first = engine.CreateGameObject("first")->AddComponent<Switcher>();
        GameObject* holder = engine.CreateGameObject("holder");
        Recorder* later = make("later", &holder->transform());
        // Lets both components start and update normally first, so the loop already holds the
        // recorder as running when it is hidden.
        engine.RunFrames(2);
        take();
        // Makes the change happen in a single frame, even though the function stays installed.
        bool armed = true;
        first->onUpdate = [&] {
            if (armed) c.hide(*holder, *away);
            armed = false;
        };
        engine.RunFrame();
        auto frame = take();
        // The recorder's turn came after the change in this very frame. One entry here would mean
        // the loop went by a stale answer.
        EXPECT_EQ(std::count(frame.begin(), frame.end(), std::string("later.Update")), 0);
        (void)later;
        // The function refers to variables of this loop pass, so it is removed before another
        // frame can call it.
        first->onUpdate = nullptr;
        Destroy(first->gameObject());
        Destroy(away);
        engine.RunFrame();
        take();
    }
}

TEST_F(EngineFixture, RoutineWaitsInGameAndRealTime) {
    Recorder* r = make("a");
    take();
    // Stopped before the waits begin, so the game-time wait makes no progress until the scale is
    // restored.
    engine.set_timeScale(0.0f);
    bool game = false, real = false;
    r->StartCoroutine([](bool& done) -> Routine { co_await WaitForSeconds{0.5f}; done = true; }(game));
    r->StartCoroutine([](bool& done) -> Routine { co_await WaitForSecondsRealtime{0.5f}; done = true; }(real));
    // Half a second is 30 frames. 29 must fall short and 31 must be enough, which leaves one frame
    // of slack on either side.
    engine.RunFrames(29);
    EXPECT_FALSE(real);
    engine.RunFrames(2);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);  // time scale 0 stops game time
    engine.set_timeScale(1.0f);
    engine.RunFrames(31);
    EXPECT_TRUE(game);
}

TEST_F(EngineFixture, ZeroSecondWaitResumesInALaterFrame) {
    Recorder* r = make("a");
    int resumedAt = -1;
    r->StartCoroutine([](Engine& e, int& at) -> Routine { co_await WaitForSeconds{0}; at = static_cast<int>(e.frameCount()); }(engine, resumedAt));
    // Still -1, so even a wait of zero seconds suspends the routine instead of running on inside
    // StartCoroutine.
    EXPECT_EQ(resumedAt, -1);
    engine.RunFrames(2);
    // Frames count from 0, so this is the second frame: the wait does not end in the first frame
    // after the start.
    EXPECT_EQ(resumedAt, 1);
}

TEST_F(EngineFixture, StopByNameAndByHandleAndOwnerDeactivation) {
    Recorder* r = make("a");
    int ticks = 0;
    // Counts once when started and once per resume, so the count tells how often the routine ran.
    // The counter is a reference parameter and must outlive the routine.
    auto ticker = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    };
    r->StartCoroutine("angryDelay", ticker(ticks));
    // Started before frame 0, so it first resumes in frame 1.
    engine.RunFrames(3);
    // One tick at the start, none in frame 0, and one each in frames 1 and 2.
    EXPECT_EQ(ticks, 3);
    r->StopCoroutine("angryDelay");
    r->StopCoroutine("noSuchRoutine");  // harmless
    engine.RunFrames(2);
    EXPECT_EQ(ticks, 3);

    int other = 0;
    RoutineHandle h = r->StartCoroutine(ticker(other));
    r->StopCoroutine(h);
    r->StopCoroutine(h);  // stopping twice is a no-op
    engine.RunFrame();
    // The single tick comes from the start itself. The handle was stopped before any frame could
    // resume the routine.
    EXPECT_EQ(other, 1);

    int third = 0;
    r->StartCoroutine(ticker(third));
    r->gameObject()->SetActive(false);
    // Reactivating at once means that the object is active for all three frames, so a count of 1
    // shows that the routine itself has ended.
    r->gameObject()->SetActive(true);
    engine.RunFrames(3);
    EXPECT_EQ(third, 1);  // deactivation ends routines for good
}

TEST_F(EngineFixture, NestedRoutineSurvivesItsCallersStopAndCallerResumesWhenItEnds) {
    auto* r = engine.CreateGameObject("host")->AddComponent<Host>();
    auto inner = [](int frames) -> Routine {
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        note("inner.done");
    };
    // This lambda captures by reference, and its routines read the captures after they resume. It
    // is therefore a named variable that lives until the end of the test.
    auto outer = [&](Host* self) -> Routine {
        // The inner routine is started on the component in its own right, and the outer one merely
        // waits for it. That is why stopping the outer one leaves it running.
        co_await self->StartCoroutine(inner(2));
        note("outer.after");
    };
    r->StartCoroutine(outer(r));
    engine.RunFrames(4);
    EXPECT_EQ(take(), (std::vector<std::string>{"inner.done", "outer.after"}));

    RoutineHandle o = r->StartCoroutine(outer(r));
    r->StopCoroutine(o);
    engine.RunFrames(4);
    // The inner routine finishes its two frames, but the stopped caller does not resume to add
    // "outer.after".
    EXPECT_EQ(take(), (std::vector<std::string>{"inner.done"}));
}

TEST_F(EngineFixture, RoutineDiesWithItsOwnerWithoutTouchingIt) {
    Recorder* r = make("a");
    r->StartCoroutine([](Recorder* self) -> Routine {
        // The routine has already run up to this wait when the owner is destroyed. The wait is 6
        // frames long, and the 20 frames run below go well past it.
        co_await WaitForSeconds{0.1f};
        self->Ping();  // must never run: the owner is gone
    }(r));
    Destroy(r->gameObject());
    engine.RunFrames(20);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.Ping"), 0);
}

TEST_F(EngineFixture, DelayedCallsByNameOnGameTime) {
    Recorder* r = make("a");
    take();
    r->Invoke("Ping", 0.5f);
    r->Invoke("Ping", 0.5f);  // several pending, unmerged
    EXPECT_TRUE(r->IsInvoking("Ping"));
    // One frame short of the 30 that make half a second. Two more frames carry both calls past
    // their time.
    engine.RunFrames(29);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.Ping"), 0);
    engine.RunFrames(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.Ping"), 2);
    LogCapture capture;
    // No method of this name is registered. The call has to end in an error that names it, and the
    // capture is opened beforehand to see that.
    r->Invoke("Nope", 0);
    engine.RunFrame();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nope"));
}

TEST_F(EngineFixture, DestructionIsDeferredAndWeakReferencesReadMissingAfterwards) {
    Recorder* r = make("a");
    // A child of the first object, to show that destroying a parent takes what is below it along.
    Recorder* kid = make("kid", &r->transform());
    Ref<GameObject> ref(r->gameObject());
    Ref<Recorder> kidRef(kid);
    take();
    struct SelfDestroy : Component {
        bool ranOn = false;
        void Start() override {
            Destroy(gameObject());
            ranOn = true;  // the current call runs on
        }
    };
    auto* sd = engine.CreateGameObject("sd")->AddComponent<SelfDestroy>();
    // Its Start runs in the frame below and destroys its own object, so by the end of that frame
    // this reference must read as missing too.
    Ref<SelfDestroy> sdRef(sd);
    Destroy(r->gameObject());
    EXPECT_TRUE(ref);  // still there until the frame ends
    engine.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(kidRef);
    EXPECT_FALSE(sdRef);
    EXPECT_EQ(engine.Find("a"), nullptr);
    auto l = take();
    EXPECT_NE(std::find(l.begin(), l.end(), "kid.OnDestroy"), l.end());

    Recorder* later = make("later");
    Ref<Recorder> laterRef(later);
    Destroy(later->gameObject(), 2.0f);
    // The delay of 2 s is 120 frames. The object must be there after 110 and gone after 125.
    engine.RunFrames(110);
    EXPECT_TRUE(laterRef);
    engine.RunFrames(15);
    EXPECT_FALSE(laterRef);
}

TEST_F(EngineFixture, LookupsByNameTagAndTypeInStableOrder) {
    // Hides "e2" once all are made, so each lookup has one object to leave out: by tag, by type
    // and by name.
    auto build = [](Engine& e, const std::string&) {
        for (std::string n : {"e1", "x", "e2", "e3"}) {
            GameObject* g = e.CreateGameObject(n);
            if (n != "x") g->set_tag("Enemy");
            g->AddComponent<Recorder>()->id = n;
        }
        e.Find("e2")->SetActive(false);
    };
    engine.SetSceneBuilder(build);
    std::vector<std::vector<std::string>> orders;
    // The same scene is built twice to show that the order depends on the scene and not on earlier
    // loads.
    for (int load = 0; load < 2; ++load) {
        engine.LoadSceneNow("Stage");
        std::vector<std::string> names;
        for (GameObject* g : engine.FindGameObjectsWithTag("Enemy")) names.push_back(g->name());
        orders.push_back(names);
    }
    EXPECT_EQ(orders[0], (std::vector<std::string>{"e1", "e3"}));
    EXPECT_EQ(orders[0], orders[1]);
    EXPECT_EQ(engine.FindWithTag("Enemy")->name(), "e1");
    // e1, x and e3: the hidden e2 is left out, and nothing remains of the first load.
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>().size(), 3u);
    EXPECT_EQ(engine.Find("e2"), nullptr);  // inactive objects are not found
}

TEST_F(EngineFixture, LookupsWalkTheTreeInPreOrderAndSkipHiddenBranches) {
    // Takes the place of the fixture's make inside this test, building plain tagged objects with
    // no recorder.
    auto make = [&](const std::string& n, GameObject* parent) {
        GameObject* g = engine.CreateGameObject(n, parent ? &parent->transform() : nullptr);
        g->set_tag("T");
        return g;
    };
    GameObject* a = make("a", nullptr);
    GameObject* a1 = make("a1", a);
    make("a1x", a1);
    make("a2", a);
    GameObject* hidden = make("hidden", a);
    make("underHidden", hidden);
    hidden->SetActive(false);
    make("b", nullptr);
    std::vector<std::string> names;
    for (GameObject* g : engine.FindGameObjectsWithTag("T")) names.push_back(g->name());
    // A parent comes before its children, and a whole branch before the next sibling: a1x precedes
    // a2 although it lies deeper.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "a1x", "a2", "b"}));
    // No frame runs between this and the lookup, so the objects still exist and have to be skipped
    // as doomed.
    Destroy(a1);  // on its way out: no longer found, nor what is below it
    names.clear();
    for (GameObject* g : engine.FindGameObjectsWithTag("T")) names.push_back(g->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a2", "b"}));
}

TEST_F(EngineFixture, FindByNameGivesTheFirstTheWalkMeetsWhateverTheOrderOfMaking) {
    GameObject* a = engine.CreateGameObject("a");
    GameObject* b = engine.CreateGameObject("b");
    GameObject* kept = engine.CreateGameObject("x");
    engine.DontDestroyOnLoad(kept);                                       // the persistent scene comes last
    GameObject* underB = engine.CreateGameObject("x", &b->transform());   // made before the one under a
    GameObject* a1 = engine.CreateGameObject("a1", &a->transform());
    GameObject* underA1 = engine.CreateGameObject("x", &a1->transform());
    GameObject* underA = engine.CreateGameObject("x", &a->transform());  // a later sibling of a1
    // The walk goes down through a and a1 before it reaches a's later child or anything under b,
    // although the x under b was made first.
    EXPECT_EQ(engine.Find("x"), underA1);
    a1->SetActive(false);
    EXPECT_EQ(engine.Find("x"), underA);
    // A rename must move the object from one name to the other at once: "x" now falls to b's
    // child, and "y" finds this one.
    underA->set_name("y");
    EXPECT_EQ(engine.Find("x"), underB);
    EXPECT_EQ(engine.Find("y"), underA);
    b->SetActive(false);
    // With both scene branches out of the way, the persistent object is the last x left for the
    // walk to find.
    EXPECT_EQ(engine.Find("x"), kept);
    Destroy(kept);
    EXPECT_EQ(engine.Find("x"), nullptr);
    b->SetActive(true);
    a1->SetActive(true);
    underA->set_name("x");
    // The hidden objects come back and the old name is restored, so the answer must be the first
    // one again, not what the last lookup gave.
    EXPECT_EQ(engine.Find("x"), underA1);
    engine.RunFrame();  // `kept` is freed
    EXPECT_EQ(engine.Find("x"), underA1);
    Destroy(a);
    // Destroying a takes both x objects below it out of the lookup immediately, which leaves the
    // one under b.
    EXPECT_EQ(engine.Find("x"), underB);
}

TEST_F(EngineFixture, SingletonSurvivesLoadsAndLaterCopiesRemoveThemselves) {
    // Clears what an earlier test in this process may have left, so that the first copy made here
    // is the one to register.
    Singleton::instance = nullptr;
    engine.SetSceneBuilder([](Engine& e, const std::string&) {
        e.CreateGameObject("TimeManager")->AddComponent<Singleton>();
    });
    engine.LoadSceneNow("HandPhysics");
    Singleton::instance->value = 7;
    for (int i = 0; i < 3; ++i) {
        engine.LoadScene("HandPhysics");
        // LoadScene is carried out by the frames that follow. They also give the new copy time to
        // destroy itself before the next load is asked for.
        engine.RunFrames(2);
    }
    ASSERT_TRUE(Singleton::instance);
    // The value written before the three loads proves that this is still the first copy and not a
    // replacement with a fresh 0.
    EXPECT_EQ(Singleton::instance->value, 7);
    int copies = 0;
    engine.forEachObject(true, [&](GameObject& g) { copies += g.name() == "TimeManager"; return true; });
    EXPECT_EQ(copies, 1);
    Singleton::instance = nullptr;
}

TEST_F(EngineFixture, AsyncLoadKeepsOldSceneRunningAndMergesRepeatedRequests) {
    int builds = 0;
    engine.SetSceneBuilder([&builds](Engine& e, const std::string& n) {
        ++builds;
        // The build number goes into the object's name, because both scenes have the same name and
        // could not be told apart otherwise.
        e.CreateGameObject(n + std::to_string(builds));
    });
    engine.LoadSceneNow("HandPhysics");
    auto first = engine.LoadSceneAsync("HandPhysics");
    auto second = engine.LoadSceneAsync("HandPhysics");
    // The second request returns the operation already under way, so there is one load to wait
    // for.
    EXPECT_EQ(first, second);
    engine.RunFrame();
    EXPECT_FALSE(first->isDone());
    EXPECT_NE(engine.Find("HandPhysics1"), nullptr);  // the old scene still runs
    engine.RunFrame();
    EXPECT_TRUE(first->isDone());
    // One build for LoadSceneNow and one for the two merged requests.
    EXPECT_EQ(builds, 2);
    EXPECT_NE(engine.Find("HandPhysics2"), nullptr);
    EXPECT_EQ(engine.Find("HandPhysics1"), nullptr);
}

TEST_F(EngineFixture, EveryAncestorWriteReachesDescendantsSeenBetweenWrites) {
    // Repeated writes above leave a still-dirty subtree alone: whatever looked at a descendant in
    // between (its stamp, its pose, a queue that was emptied) must see the next write too.
    GameObject* top = engine.CreateGameObject("top");
    GameObject* mid = engine.CreateGameObject("mid", &top->transform());
    GameObject* leaf = engine.CreateGameObject("leaf", &mid->transform());
    // One unit ahead of its parent, so the leaf's expected positions below are the sum of the
    // ancestors' offsets and (0, 0, 1).
    leaf->transform().set_localPosition({0, 0, 1});
    Transform& t = top->transform();
    Transform& l = leaf->transform();
    Host watcher;
    Transform::ChangeQueue queue;
    // Changes to the leaf now put it in this queue. The watcher identifies the subscription, and
    // Unwatch at the end takes it off before the queue goes out of scope.
    l.Watch(queue, watcher, 0);

    t.set_position({1, 0, 0});
    // Reading the pose brings the leaf up to date, so the next write above has to mark it as
    // changed again.
    EXPECT_EQ(l.position(), Vector3(1, 0, 1));
    t.set_position({2, 0, 0});
    // Written while the change from the top is still unread. The leaf must pick up both: x from
    // the top, y from here.
    mid->transform().set_localPosition({0, 1, 0});  // a write between, parents first
    EXPECT_EQ(l.position(), Vector3(2, 1, 1));

    t.set_position({3, 0, 0});
    // Here the stamp alone is read, not the pose. That too counts as having looked, so the
    // following write must give a new stamp.
    const unsigned long long seen = l.changeStamp();
    t.set_position({2, 0, 0});
    EXPECT_NE(l.changeStamp(), seen);

    t.set_position({4, 0, 0});  // the leaf is queued...
    queue.Clear();              // ...and a sync empties the queue
    t.set_position({5, 0, 0});
    // The leaf is back in the queue, and once. If emptying the queue had left it marked as queued,
    // the second write would be lost.
    EXPECT_EQ(queue.changed, std::vector<Transform*>{&l});
    l.Unwatch(watcher);
}

TEST_F(EngineFixture, TransformKeepsWorldPoseOnReparentAndConvertsPoints) {
    GameObject* a = engine.CreateGameObject("a");
    a->transform().set_position({1, 2, 3});
    a->transform().set_rotation(Quaternion::Euler(0, 90, 0));
    a->transform().set_localScale({2, 2, 2});
    GameObject* b = engine.CreateGameObject("b");
    b->transform().set_position({1, 2, 5});
    // Keeps the world pose, so the local one is recomputed: the 2 units between the objects are
    // halved by the parent's scale of 2.
    b->transform().SetParent(&a->transform(), true);
    EXPECT_EQ(b->transform().position(), Vector3(1, 2, 5));
    // Two units ahead of an object turned +90 about up lies towards -x in its local frame.
    EXPECT_EQ(b->transform().localPosition(), Vector3(-1, 0, 0));
    // The child's local pose stays as it is, so the child moves along: the 2 units ahead of the
    // parent now start at the origin.
    a->transform().set_position({0, 0, 0});
    EXPECT_EQ(b->transform().position(), Vector3(0, 0, 2));
    EXPECT_EQ(a->transform().InverseTransformPoint(b->transform().position()), Vector3(-1, 0, 0));
    // The kept inverse follows an ancestor's move too.
    GameObject* holder = engine.CreateGameObject("holder");
    a->transform().SetParent(&holder->transform(), true);
    const Vector3 fixed{0, 0, 2};
    (void)a->transform().InverseTransformPoint(fixed);
    holder->transform().set_position({0, 0, 10});
    EXPECT_EQ(a->transform().InverseTransformPoint(fixed), a->transform().localToWorldMatrix().inverse().MultiplyPoint(fixed));
    // The point now lies 8 units behind the object. Halved by the scale and turned into the local
    // frame, that is 4 along +x, where 2 units ahead gave -1.
    EXPECT_EQ(a->transform().InverseTransformPoint(fixed), Vector3(4, 0, 0));
    b->transform().set_rotation(Quaternion(0, 0, 0, 0));  // a zero quaternion must not poison the pose
    EXPECT_FALSE(std::isnan(b->transform().rotation().w));
}

TEST_F(EngineFixture, WritingTheHeldValueIsNoChangeButAnyOtherBitsAre) {
    // A write that changes no bit leaves the stamps alone (and so the bodies, colliders and layout
    // that follow them); the child's stamp tells whether a write reached down.
    Transform& t = engine.CreateGameObject("t")->transform();
    Transform& child = engine.CreateGameObject("child", &t)->transform();
    t.SetLocalPositionAndRotation({0, 1, 2}, Quaternion::Euler(10, 30, 0));
    // Read back instead of repeating the literals, so the writes of the same value use exactly the
    // bits the transform holds. The object has no parent, so the same values also serve for the
    // world setters.
    const Vector3 p = t.localPosition();
    const Quaternion r = t.localRotation();
    // One setter with two writes: same repeats the held bits, other changes them. Some changes are
    // as small as possible, such as -0.0 for 0.0, which compares equal but differs in its sign
    // bit, or the next float after z.
    struct Row {
        const char* write;
        std::function<void()> same, other;
    };
    const Row rows[] = {
        {"localPosition", [&] { t.set_localPosition(p); }, [&] { t.set_localPosition({-0.0f, p.y, p.z}); }},
        {"localRotation", [&] { t.set_localRotation(r); }, [&] { t.set_localRotation(Quaternion::Euler(10, 30, 0.01f)); }},
        {"localScale", [&] { t.set_localScale({1, 1, 1}); }, [&] { t.set_localScale({1, 1, -1}); }},
        {"localPose", [&] { t.SetLocalPositionAndRotation(p, r); }, [&] { t.SetLocalPositionAndRotation(p + Vector3(0, 1e-6f, 0), r); }},
        {"position", [&] { t.set_position(p); }, [&] { t.set_position({p.x, p.y, std::nextafter(p.z, 3.0f)}); }},
        {"rotation", [&] { t.set_rotation(r); }, [&] { t.set_rotation(Quaternion::Euler(0, 31, 0)); }},
        {"pose", [&] { t.SetPositionAndRotation(p, r); }, [&] { t.SetPositionAndRotation(p, Quaternion::Euler(10, 30, 1)); }},
    };
    for (const Row& row : rows) {
        // Undoes the previous row's change, so the held values are known again. The stamps are
        // read after this, since the reset itself may alter them.
        t.SetLocalPositionAndRotation(p, r);
        t.set_localScale({1, 1, 1});
        const unsigned long long before = t.changeStamp(), childBefore = child.changeStamp();
        row.same();
        EXPECT_EQ(t.changeStamp(), before) << row.write;
        // The child is checked as well as the object: a write could leave the object's own stamp
        // alone and still disturb what hangs below it.
        EXPECT_EQ(child.changeStamp(), childBefore) << row.write;
        row.other();
        EXPECT_NE(t.changeStamp(), before) << row.write;
        EXPECT_NE(child.changeStamp(), childBefore) << row.write;
    }
}
