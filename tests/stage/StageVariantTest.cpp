// Stage layout variants through the shipped stages (L = 6, "city" first): which sky, floor,
// object set and enemy positions each level band plays, what it stores, and the controllers' own
// checks; also the random choice of the next stage.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Render.h"
#include "platform/ui/UI.h"
#include "player/PlayerLightController.h"
#include "stage/SkyBoxController.h"
#include "stage/StageManager.h"
#include "stage/StageObjectController.h"
#include "stage/StageParamater.h"
#include "stage/TextureController.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

// Pattern numbers read back from the scene. -1 means that no sky was set, and -2 that the objects
// or the floor match no single pattern.
struct Look {
    int sky, objects, floor;
};

// The stage the game spawned, as a player sees it.
struct VariantStage {
    // The skybox is global state that outlives a harness, so it is cleared first. Otherwise a sky
    // left by an earlier test would pass for this stage's own. The stored values must be in place
    // before the load, because the stage picks its variant while it starts.
    explicit VariantStage(const std::map<std::string, int>& ints, const std::string& stageChange = "On") {
        RenderSettings::skybox.reset();
        h.prefs().SetInt("isSegmented", 1);
        h.prefs().SetString("StageChange", stageChange);
        for (auto& [k, v] : ints) h.prefs().SetInt(k, v);
        h.LoadScene("Boot");
        h.Step(2);
    }
    // Valid only while a stage stands: the search result is used without a null check.
    GameObject* root() { return h.engine().FindObjectOfType<game::StageParamater>()->gameObject(); }
    // -1 where the stage shows no pattern of its own (the authored state).
    Look look() {
        Look l{-1, -1, -1};
        // The pattern is the last character of the material's name, so "city sky 2" reads as 2.
        // This works for single digits only.
        if (auto& sky = RenderSettings::skybox) l.sky = sky->name.back() - '0';
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            if (root()->transform().Find("Objects/Set" + std::to_string(i))->gameObject()->activeSelf()) {
                l.objects = i;
                ++shown;
            }
        // No set or several sets shown at once is not a pattern, and -2 keeps the last index found
        // from passing as one.
        if (shown != 1) l.objects = -2;
        auto* floor = root()->transform().Find("Floor")->gameObject()->GetComponent<MeshRenderer>();
        // The digit is taken right after the prefix "city floor ", so look() fits the city stage
        // only. A first material without "floor" in its name gives -2, and an empty material list
        // makes at(0) throw.
        l.floor = floor->sharedMaterials.at(0)->name.find("floor") == std::string::npos
                      ? -2 : floor->sharedMaterials[0]->name[std::string("city floor ").size()] - '0';
        return l;
    }
    // The enemy of group i, or the costume it swapped to.
    Vector3 enemyAt(int i) {
        Transform& group = *root()->transform().Find("Group" + std::to_string(i));
        Transform* enemy = group.Find("Enemy");
        return (enemy ? enemy : group.Find("Variant"))->position();
    }
    // A missing key reads as -9, which no case expects, so it cannot be mistaken for a stored 0.
    int pref(const std::string& k, int d = -9) { return h.prefs().GetInt(k, d); }

    support::GameHarness h{support::ShippedAssets()};
};

// With L = 6 the bands are levels 1 to 6, which reset both indices to 0, then 7 to 18, which play
// the stored ones, and 19, which plays a random draw. The position index places the enemies, while
// the player position index picks sky, objects and floor together.
TEST(StageVariant, EachLevelBandPlaysAndStoresItsPattern) {
    struct Case {
        const char* what;
        int level;
        std::map<std::string, int> stored;
        Look look;
        int index;
        std::map<std::string, int> after;  // keys as they are once the stage stands
        std::vector<std::string> lines;
    };
    // The logged lines join their numbers without a separator: "TT76" is level 7 with L = 6,
    // "TTTTT718" is level 7 with 3L = 18, and "TTTT1918" is level 19 with 18. In the last case a
    // stored nowRandomLevel equal to the level says that the draw was already made, so sky 2 and
    // set 1 come from their own separate keys.
    const std::vector<Case> cases = {
        {"level 1 resets the stage's indices", 1, {{"cityPositionIndex", 1}, {"cityPlayerPositionIndex", 2}},
         {0, 0, 0}, 0, {{"cityPositionIndex", 0}, {"cityPlayerPositionIndex", 0}}, {}},
        {"level L is still the first pass", 6, {{"cityPositionIndex", 1}, {"cityPlayerPositionIndex", 1}},
         {0, 0, 0}, 0, {{"cityPositionIndex", 0}, {"cityPlayerPositionIndex", 0}}, {}},
        {"level L+1 plays the stored pattern", 7, {{"cityPositionIndex", 1}, {"cityPlayerPositionIndex", 2}},
         {2, 2, 2}, 1, {{"cityPositionIndex", 1}, {"cityPlayerPositionIndex", 2}},
         {"2playerIndex", "TT76", "TTTTT718", "TTT76"}},
        {"level 3L too", 18, {{"cityPositionIndex", 0}, {"cityPlayerPositionIndex", 1}},
         {1, 1, 1}, 0, {{"cityPlayerPositionIndex", 1}}, {"1playerIndex", "TT186", "TTT186"}},
        {"a replayed level 3L+1 keeps its draw", 19,
         {{"nowRandomLevel", 19}, {"citySkyIndex", 2}, {"cityPlayerPositionIndexz", 1}, {"cityPositionIndex", 1}},
         {2, 1, 1}, 1, {{"nowRandomLevel", 19}, {"citySkyIndex", 2}, {"cityPlayerPositionIndexz", 1}},
         {"TTTT1918"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copied because the cases are const and the level has to join the stored values.
        auto stored = c.stored;
        stored["totalLevel"] = c.level;
        VariantStage s(stored);
        const Look l = s.look();
        EXPECT_EQ(l.sky, c.look.sky);
        EXPECT_EQ(l.objects, c.look.objects);
        EXPECT_EQ(l.floor, c.look.floor);
        EXPECT_EQ(s.root()->GetComponent<game::StageParamater>()->index, c.index);
        const Vector3 first = s.enemyAt(1);
        // Index 0 puts the first enemy on the left at (-2, 0, 4) and index 1 on the right at (2,
        // 0, 5.5).
        EXPECT_EQ(first, c.index == 0 ? Vector3(-2, 0, 4) : Vector3(2, 0, 5.5f));
        for (auto& [k, v] : c.after) EXPECT_EQ(s.pref(k), v) << k;
        for (auto& line : c.lines) EXPECT_TRUE(s.h.log().Contains(line)) << line;
        // The first pass must not reach the code that plays a stored pattern, and that code would
        // show by its "playerIndex" line.
        if (c.level <= 6) EXPECT_FALSE(s.h.log().Contains("playerIndex"));
    }
}

// Nothing is stored for level 19 beforehand, so the stage has to draw. The outcome depends on the
// seed, so the checks compare the scene with whatever was stored instead of with fixed numbers.
TEST(StageVariant, LevelThreeLPlusOneDrawsOnceAndEveryEnemySeesTheDraw) {
    for (uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        RenderSettings::skybox.reset();
        // Built by hand because VariantStage offers no way to pass a seed.
        support::GameHarness h(support::ShippedAssets(seed));
        h.prefs().SetInt("isSegmented", 1);
        h.prefs().SetString("StageChange", "On");
        h.prefs().SetInt("totalLevel", 19);
        h.LoadScene("Boot");
        h.Step(2);
        // The level is stored along with the draw, which is how a replay of level 19 recognises it
        // and keeps it.
        EXPECT_EQ(h.prefs().GetInt("nowRandomLevel", -1), 19);
        const int sky = h.prefs().GetInt("citySkyIndex", -1);
        const int set = h.prefs().GetInt("cityPlayerPositionIndexz", -1);
        ASSERT_TRUE(sky >= 0 && sky <= 2) << sky;
        ASSERT_TRUE(set >= 0 && set <= 2) << set;
        // Had a later enemy drawn again, the sky on show or the visible set could differ from the
        // stored numbers.
        EXPECT_EQ(RenderSettings::skybox->name, "city sky " + std::to_string(sky));
        // Every enemy that places itself calls the variant step (the three of the template and the
        // costume variants that took a normal enemy's place); the first draws, the others apply it.
        auto* root = h.engine().FindObjectOfType<game::StageParamater>()->gameObject();
        int costumes = 0;
        for (int i = 1; i <= 3; ++i)
            if (Transform* v = root->transform().Find("Group" + std::to_string(i) + "/Variant"); v && v->gameObject()->activeSelf())
                ++costumes;
        // With one active costume variant, for example, the step must have run 4 times.
        EXPECT_EQ(h.log().Count("StageObjectController awakeParams called"), 3 + costumes);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(root->transform().Find("Objects/Set" + std::to_string(i))->gameObject()->activeSelf(), i == set);
    }
}

// At level 3 with the switch "On" the first pass would set sky 0, so a sky of -1 shows that no
// variant was applied. Objects and floor are 0 either way, which is why the log is checked for the
// variant step as well.
TEST(StageVariant, OffKeepsTheStageAsAuthored) {
    VariantStage s({{"totalLevel", 3}, {"cityPlayerPositionIndex", 2}}, "Off");
    const Look l = s.look();
    EXPECT_EQ(l.sky, -1);
    EXPECT_EQ(l.objects, 0);  // as authored: the first set shown
    EXPECT_EQ(l.floor, 0);
    EXPECT_FALSE(s.h.log().Contains("playerIndex"));
    EXPECT_FALSE(s.h.log().Contains("awakeParams"));
}

TEST(StageVariant, EachStageSetsWhetherTheLightFollowsThePlayer) {
    for (auto [stage, delighed] : {std::pair{0, 1}, std::pair{1, 0}}) {
        SCOPED_TRACE(stage);
        VariantStage s({{"stageLevel", stage}});
        auto* light = s.h.engine().Find("Player")->GetComponent<game::PlayerLightController>();
        // 7 is a value neither stage sets, so the check proves that the stage wrote the flag
        // during these steps and that it is not left over from the scene.
        light->isDelighed = 7;
        s.h.StepPhysics(2);
        EXPECT_EQ(light->isDelighed, delighed);
    }
}

// The controllers' own checks, on a bare stage root.
struct Controllers : ::testing::Test {
    // Made without the shipped assets, and no scene is loaded, so only the objects that SetUp
    // creates exist.
    support::GameHarness h;
    GameObject* root = nullptr;
    std::vector<GameObject*> sets;
    // The tests tell materials apart by name alone, so nothing else is filled in.
    static std::shared_ptr<Material> Named(const std::string& n) {
        auto m = std::make_shared<Material>();
        m->name = n;
        return m;
    }
    void SetUp() override {
        RenderSettings::skybox.reset();
        // The object controller has the manager recount the enemies at the end of its step, so the
        // manager must exist before awakeParams() is called.
        h.Add<game::StageManager>("StageManager");
        root = h.Create("Stage");
        for (int i = 0; i < 3; ++i) {
            sets.push_back(h.Create("Set" + std::to_string(i), &root->transform()));
            // Sets 0 and 2 are on and set 1 is off. A pattern shows exactly one set, so if this
            // mix is still there afterwards, nothing was applied.
            sets.back()->SetActive(i != 1);  // an authored state that no pattern gives
        }
        // Placed under set 0, so the enemy disappears from the count as soon as another set is
        // chosen.
        h.Create("Enemy", &sets[0]->transform())->set_tag("Enemy");
    }
};

TEST_F(Controllers, PatternsOutsideTheirListsWarnAndChangeNothing) {
    auto* objects = root->AddComponent<game::StageObjectController>();
    for (auto* s : sets) objects->stageObjects.emplace_back(s);
    // One past the end of the three sets.
    objects->currentPattern = 3;
    objects->awakeParams();
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "Invalid currentPattern index: 3"));
    EXPECT_TRUE(sets[0]->activeSelf() && !sets[1]->activeSelf() && sets[2]->activeSelf());
    EXPECT_EQ(h.engine().Find("StageManager")->GetComponent<game::StageManager>()->enemyCount, 1);  // still counted

    // The same controller with a valid index: only set 1 is shown, and the recount drops from 1 to
    // 0.
    objects->currentPattern = 1;
    objects->awakeParams();
    EXPECT_TRUE(!sets[0]->activeSelf() && sets[1]->activeSelf() && !sets[2]->activeSelf());
    EXPECT_EQ(h.engine().Find("StageManager")->GetComponent<game::StageManager>()->enemyCount, 0);  // its enemy hidden

    // Cleared so that the warning looked for next can only come from the floor controller.
    h.log().Clear();
    auto* floor = root->AddComponent<game::TextureController>();
    floor->textureMaterials = {Named("a"), Named("b")};
    floor->currentPattern = 1;  // within range, but no floor renderer
    floor->awakeParams();
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "Invalid currentPattern index: 1"));

    h.log().Clear();
    auto* sky = root->AddComponent<game::SkyBoxController>();
    sky->skyboxMaterials = {Named("day"), Named("dusk")};
    sky->currentPattern = 1;
    sky->awakeParams();
    EXPECT_EQ(RenderSettings::skybox->name, "dusk");
    // The list has two entries, so 2 is the first index past the end and -1 lies below the start.
    // "dusk" stays on show from the valid call before.
    for (int bad : {2, -1}) {
        sky->currentPattern = bad;
        sky->awakeParams();  // skipped, not indexed
        EXPECT_EQ(RenderSettings::skybox->name, "dusk");
        EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "Invalid currentPattern index: " + std::to_string(bad)));
    }
}

// Index 1 is set first so that the fallback to 0 is visible, and the second call checks that the
// warning is not repeated.
TEST(StageVariantMissing, NoStageManagerPlaysVariantZeroWithOneWarning) {
    support::GameHarness h;
    h.prefs().SetInt("totalLevel", 9);
    auto* p = h.Add<game::StageParamater>("Stage");
    p->index = 1;
    p->AwakePosition();
    p->AwakePosition();
    EXPECT_EQ(p->index, 0);
    EXPECT_EQ(h.log().Count("no StageManager"), 1);
}

// The random next stage over four tiny templates.
TEST(StageRandomNext, NeverRepeatsAndFollowsItsDistribution) {
    // Declared before the harness and so destroyed after it: the files exist for as long as the
    // engine may load from them.
    support::TempDir assets;
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_directories(assets / "stages");
    std::string list;
    for (int i = 0; i < 4; ++i) {
        // The smallest template that can be spawned: one object whose StageParamater carries the
        // stage's name.
        support::WriteText(assets / ("stages/s" + std::to_string(i) + ".json"),
                           R"({"objects": [{"name": "s)" + std::to_string(i) +
                               R"(", "components": [{"type": "StageParamater", "fields": {"stageName": "s)" +
                               std::to_string(i) + R"("}}]}]})");
        list += (i ? ", " : "") + std::string("\"stages/s") + std::to_string(i) + ".json\"";
    }
    // The scene needs a parent for the spawned stage and a manager with the random choice switched
    // on.
    support::WriteText(assets / "scenes/Flow.json", R"({"objects": [{"name": "Stage"}, {"name": "StageManager",
        "components": [{"type": "StageManager", "fields": {"stages": [)" + list + R"(], "stageParent": "/Stage",
        "isStageRandom": true}}]}]})");
    support::HarnessOptions o;
    o.assetsDir = assets.path();
    support::GameHarness h(o);

    const int trials = 120;
    std::map<int, std::map<int, int>> seen;  // from -> next -> times
    for (int from = 0; from < 4; ++from)
        for (int t = 0; t < trials; ++t) {
            // Written again for each trial because the clear has replaced it with the stage drawn
            // last.
            h.prefs().SetInt("stageLevel", from);
            h.LoadScene("Flow");
            h.Step();
            h.engine().Find("StageManager")->GetComponent<game::StageManager>()->CountDownEnemy();  // no enemies: cleared
            ++seen[from][h.prefs().GetInt("stageLevel", -1)];
        }
    // Expected shares out of 3: the index after a stage below L-2 twice, others once, the last
    // index only after L-2; after the last stage, uniform over the rest.
    const std::map<int, std::map<int, int>> thirds = {
        {0, {{1, 2}, {2, 1}}}, {1, {{0, 1}, {2, 2}}}, {2, {{0, 1}, {1, 1}, {3, 1}}}, {3, {{0, 1}, {1, 1}, {2, 1}}}};
    for (auto& [from, expected] : thirds) {
        int total = 0;
        for (auto& [next, n] : seen[from]) {
            // A single draw outside the row fails, however rare, and so does the -1 of a missing
            // key.
            EXPECT_TRUE(expected.count(next)) << from << " -> " << next;
            total += n;
        }
        EXPECT_EQ(total, trials);
        // A stage that was not drawn at all reads as 0 here and fails, since the smallest share is
        // 0.33. The tolerance of 0.13 is about three standard deviations for 120 trials, wide
        // enough for chance yet narrow enough to tell one third from two thirds.
        for (auto& [next, share] : expected)
            EXPECT_NEAR(seen[from][next] / double(trials), share / 3.0, 0.13) << from << " -> " << next;
    }
}

}  // namespace
