// Each enemy's own look: its size and body shape, the costume swaps, the head accessory; and the
// shipped enemies' faces and death content.
#include <set>

#include <gtest/gtest.h>

#include "enemy/behaviour/BananaCharacterController.h"
#include "enemy/behaviour/CharaShapeController.h"
#include "enemy/behaviour/DummyController.h"
#include "enemy/behaviour/EmotionController.h"
#include "enemy/behaviour/HeadAccesoriesGenerator.h"
#include "enemy/behaviour/RandomBlendShapeController.h"
#include "enemy/behaviour/ScaleController.h"
#include "enemy/behaviour/fatCharacterController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/core/Core.h"
#include "platform/render/Render.h"
#include "support/GameHarness.h"

namespace enemytest {

using namespace platform;

using game::ScaleController;

namespace {

// One triangle with its blend shapes in a fixed order, "fat" at index 0 and "thin" at index 1. The
// size tests read and write the weights by those indices, so swapping the two entries would
// exchange their meaning. Each shape holds three deltas, one for each vertex.
std::shared_ptr<Mesh> BodyMesh() {
    auto m = std::make_shared<Mesh>();
    m->vertices = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    m->triangles = {0, 1, 2};
    m->blendShapes = {{"fat", std::vector<Vector3>(3)}, {"thin", std::vector<Vector3>(3)}};
    return m;
}

// The ScaleController sits on the group above the enemy and its dummy, so one scale resizes both
// together. Its references are wired in the constructor, which lets a test call ApplySize or
// ApplyBodyShape directly, without stepping the engine first.
struct Sized {
    // Must stay the first member: the pointers below are initialised through it in declaration
    // order, and group in turn has to exist before enemy and dummy.
    support::GameHarness h;
    GameObject* group = h.Create("Group");
    GameObject* enemy = h.Create("Enemy", &group->transform());
    GameObject* dummy = h.Create("Dummy", &group->transform());
    SkinnedMeshRenderer* body = h.Create("Trunk", &enemy->transform())->AddComponent<SkinnedMeshRenderer>();
    ScaleController* scale = nullptr;

    Sized() {
        body->sharedMesh = BodyMesh();
        scale = group->AddComponent<game::ScaleController>();
        scale->enemy = enemy;
        scale->dummy = dummy;
        scale->skinnedMeshRenderer = body;
    }
};
}  // namespace

TEST(EnemySize, SizeAndShapeFollowTheirNormals) {
    Sized s;
    // A normal of 0.4 gives 1.1, while 2 and -2 stop at the limits 1.15 and 0.85. The text is both
    // the expected log entry and, through std::stof, the expected scale, so the two cannot drift
    // apart.
    const std::pair<float, const char*> sizes[] = {{0, "1.000"}, {2, "1.150"}, {0.4f, "1.100"}, {-2, "0.850"}};
    for (auto [g, text] : sizes) {
        s.scale->ApplySize(g);
        EXPECT_EQ(s.group->transform().localScale(), Vector3::One() * std::stof(text)) << g;
        EXPECT_TRUE(s.h.log().Contains(std::string("スケール設定: ") + text)) << g;
    }
    // The expected weights fit 50 plus or minus 50 * |h|^0.7 / 3, cut off at 0. For h = 1 that is
    // 66.7 fat and for h = -1 it is 33.3 thin; for h = -6 the power is about 3.5, the sum falls
    // below zero, and the weight is 0.
    struct Shape { float h, fat, thin; const char* line; };
    // The normal body ends where |h| to the power 0.7 reaches 0.2 (|h| about 0.1005).
    const Shape shapes[] = {{0.05f, 0, 0, "体型: Normal（完全ノーマル体型）"},
                            {0.095f, 0, 0, "体型: Normal（完全ノーマル体型）"},
                            {0.106f, 53.5f, 0, "体型: Fat → 53.5"},
                            {-0.106f, 0, 46.5f, "体型: Thin → 46.5"},
                            {1, 66.7f, 0, "体型: Fat → 66.7"},
                            {-1, 0, 33.3f, "体型: Thin → 33.3"},
                            {-6, 0, 0, "体型: Thin → 0.0"}};
    for (const Shape& c : shapes) {
        // Both weights start at 50, so an expected 0 proves that the unused shape was really
        // cleared and not just left at its initial value.
        s.body->SetBlendShapeWeight(0, 50);
        s.body->SetBlendShapeWeight(1, 50);
        // The first two rows expect the same line; without clearing, the first row's entry would
        // satisfy the second.
        s.h.log().Clear();
        s.scale->ApplyBodyShape(c.h);
        // The table holds weights rounded to one decimal, hence the tolerance of 0.05.
        EXPECT_NEAR(s.body->GetBlendShapeWeight(0), c.fat, 0.05f) << c.h;
        EXPECT_NEAR(s.body->GetBlendShapeWeight(1), c.thin, 0.05f) << c.h;
        EXPECT_TRUE(s.h.log().Contains(c.line)) << c.line;
    }
    // Draws at the edge of their range give a non-finite normal: it counts as 0.
    EXPECT_EQ(ScaleController::NormalFrom(1, 0.3f), 0);
    EXPECT_EQ(ScaleController::NormalFrom(1, 0), 0);
    EXPECT_EQ(ScaleController::NormalFrom(0, 0.7f), 0);
    // This is the Box-Muller form: with a second draw of 0.75 the angular factor is 1, and what
    // remains is the radius sqrt(-2 ln 0.5), about 1.177.
    EXPECT_NEAR(ScaleController::NormalFrom(0.5f, 0.75f), std::sqrt(-2 * std::log(0.5f)), 1e-5f);
}

// The size is drawn at random here, so the test bounds it by the two limits instead of expecting a
// value. Both activation states are tried, because the sizing must run for a removed enemy too and
// still leave it removed.
TEST(EnemySize, StartResizesAndGivesEachObjectBackItsActivation) {
    for (bool enemyOn : {true, false}) {
        Sized s;
        s.enemy->SetActive(enemyOn);  // the roster removed this enemy, or kept it
        s.dummy->SetActive(enemyOn);
        s.h.Step();
        const float size = s.group->transform().localScale().x;
        EXPECT_GE(size, 0.85f);
        EXPECT_LE(size, 1.15f);
        // Exactly one entry of each kind shows that the step sized and shaped the group once, even
        // with both children inactive.
        EXPECT_EQ(s.h.log().Count("スケール設定: "), 1);
        EXPECT_EQ(s.h.log().Count("体型: "), 1);
        EXPECT_EQ(s.enemy->activeSelf(), enemyOn);
        EXPECT_EQ(s.dummy->activeSelf(), enemyOn);
    }
}

TEST(EnemySize, ATestGroupKeepsEverything) {
    Sized s;
    // Set before the first step, since that step is what triggers the sizing in the other tests.
    s.scale->isTest = true;
    // One object off and the other on: a controller that switched both to the same state would
    // fail one of the two checks below.
    s.dummy->SetActive(false);
    s.h.Step();
    EXPECT_EQ(s.group->transform().localScale(), Vector3::One());
    EXPECT_FALSE(s.h.log().Contains("スケール設定"));
    EXPECT_FALSE(s.dummy->activeSelf());
    EXPECT_TRUE(s.enemy->activeSelf());
}

TEST(EnemySize, AMeshWithoutShapesOrNoMeshStillGetsTheSize) {
    Sized s;
    // This mesh has no shape at index 0 or 1 to receive a weight. The second call goes further and
    // has no renderer at all; neither may log an error.
    s.body->sharedMesh = std::make_shared<Mesh>();
    s.scale->ApplyBodyShape(1);
    s.scale->skinnedMeshRenderer = nullptr;
    s.scale->ApplyBodyShape(-1);
    EXPECT_FALSE(s.h.log().Contains(LogLevel::Error, ""));
}

// ---------------------------------------------------------------- costume swaps

struct SwapCase {
    const char* kind;  // "fat", "banana", "shape"
    const char* flag;  // null: the key is absent
    // Goes into isFat for the "fat" and "banana" kinds and into isBanana for "shape".
    int isVariant;
    bool swapped;      // the variant shows, this enemy and its dummy are gone
    bool removed;      // this enemy and its dummy are gone, nothing shows
};

class CostumeSwap : public ::testing::TestWithParam<SwapCase> {};

// One body serves three components that follow the same rule but differ in their preference key
// and field names.
TEST_P(CostumeSwap, FollowsItsFlag) {
    const SwapCase c = GetParam();
    support::GameHarness h;
    // The "fat" kind has its own key; "banana" and "shape" share the other one.
    const std::string key = std::string(c.kind) == "fat" ? "NewShape" : "NewCharaShape";
    // Written before the component is added, so the value is in place whenever the component reads
    // it.
    if (c.flag) h.prefs().SetString(key, c.flag);
    GameObject* enemy = h.Create("Enemy");
    GameObject* dummy = h.Create("Dummy");
    GameObject* variant = h.Create("Variant");
    GameObject* variantDummy = h.Create("VariantDummy");
    // The variants start hidden, so finding them active at the end can only come from the swap.
    variant->SetActive(false);
    variantDummy->SetActive(false);
    const std::string kind = c.kind;
    if (kind == "fat") {
        auto* s = enemy->AddComponent<game::fatCharacterController>();
        s->isFat = c.isVariant, s->dummy = dummy, s->fat = variant, s->dummyFat = variantDummy;
    } else if (kind == "banana") {
        auto* s = enemy->AddComponent<game::BananaCharacterController>();
        // The variant body goes into a field of its own kind, but its dummy goes into dummyFat for
        // all three components.
        s->isFat = c.isVariant, s->dummy = dummy, s->banana = variant, s->dummyFat = variantDummy;
    } else {
        auto* s = enemy->AddComponent<game::CharaShapeController>();
        s->isBanana = c.isVariant, s->dummy = dummy, s->fat = variant, s->dummyFat = variantDummy;
    }
    // A Ref tests false once its object is destroyed. The raw pointers would dangle at that point
    // and must not be read after the steps.
    Ref<GameObject> enemyRef(enemy), dummyRef(dummy);
    h.Step(2);
    // A swap and a plain removal both take away this enemy and its dummy; the variant's activation
    // below tells the two apart.
    const bool gone = c.swapped || c.removed;
    EXPECT_EQ(!enemyRef, gone);
    EXPECT_EQ(!dummyRef, gone);
    EXPECT_EQ(variant->activeSelf(), c.swapped);
    EXPECT_EQ(variantDummy->activeSelf(), c.swapped);
}

// With "On", an enemy marked 0 gives way to the variant and one marked 1 stays. With "Off", the
// one marked 1 is removed and the one marked 0 stays. A value that is neither, such as "Maybe",
// changes nothing.
INSTANTIATE_TEST_SUITE_P(Costumes, CostumeSwap, ::testing::Values(
    SwapCase{"fat", nullptr, 0, true, false},  // absent reads as "On"
    SwapCase{"fat", "On", 0, true, false},
    SwapCase{"fat", "On", 1, false, false},
    SwapCase{"fat", "Off", 1, false, true},
    SwapCase{"fat", "Off", 0, false, false},
    SwapCase{"banana", "Off", 1, false, true},
    SwapCase{"banana", "On", 0, true, false},
    SwapCase{"banana", "Maybe", 0, false, false},
    SwapCase{"shape", "On", 0, true, false},
    SwapCase{"shape", "Off", 1, false, true}));

// ---------------------------------------------------------------- head accessories

struct Head {
    support::GameHarness h;
    GameObject* head;
    GameObject* generator;
    std::vector<GameObject*> hats;
    // Valid only while the generator lives, so tests check a Ref before reading through it after a
    // step.
    game::HeadAccesoriesGenerator* gen;

    // The hats hang inactive under the generator, which itself hangs under the head. A count of 0
    // leaves the candidate list empty.
    explicit Head(uint64_t seed, const char* flag, int count = 3) : h(Options(seed)) {
        if (flag) h.prefs().SetString("CharaHead", flag);
        head = h.Create("head");
        head->transform().set_position(Vector3(0, 2, 0));
        generator = h.Create("Accessories", &head->transform());
        for (int i = 0; i < count; ++i) {
            hats.push_back(h.Create("Hat" + std::to_string(i), &generator->transform()));
            // With the head at height 2 this puts each hat at a world height of 2.3, the value
            // checked after a hat is moved.
            hats.back()->transform().set_localPosition(Vector3(0, 0.3f, 0));
            hats.back()->SetActive(false);
        }
        gen = generator->AddComponent<game::HeadAccesoriesGenerator>();
        for (auto* hat : hats) gen->accsesories.emplace_back(hat);
    }
    // Static because the initialiser of h calls it before any member has been built.
    static support::HarnessOptions Options(uint64_t seed) {
        support::HarnessOptions o;
        o.seed = seed;
        return o;
    }
};

TEST(HeadAccessory, OffOrAbsentRemovesTheGeneratorAndEveryCandidate) {
    // The cast gives both list elements the type const char*; a bare nullptr would stop the list's
    // type from being deduced.
    for (const char* flag : {"Off", static_cast<const char*>(nullptr)}) {
        Head s(1, flag);
        Ref<GameObject> gen(s.generator), hat(s.hats[0]);
        s.h.Step(2);
        EXPECT_FALSE(gen);
        EXPECT_FALSE(hat);
        // No child left on the head also rules out a hat that was moved there before the generator
        // went.
        EXPECT_EQ(s.head->transform().childCount(), 0);
    }
}

TEST(HeadAccessory, OnShowsOneCandidateOnTheHeadHalfTheTime) {
    int shown = 0, none = 0;
    // Fixed seeds make the draws repeatable from run to run.
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        Head s(seed, "On");
        Ref<GameObject> gen(s.generator);
        s.h.Step(2);
        int active = 0;
        for (Transform* child : s.head->transform().children()) {
            // The generator is a child of the head too when it survives. Any other child is a hat
            // that was reparented from the generator to the head.
            if (child->gameObject() == s.generator) continue;
            ++active;
            EXPECT_TRUE(child->gameObject()->activeSelf());
            EXPECT_NEAR(child->position().y, 2.3f, 1e-5f);  // kept its place
        }
        if (active == 1) {
            ++shown;
            EXPECT_TRUE(gen);
            // Draws of 2 and 3 show a hat and keep the generator; otherwise the generator is gone,
            // so its draw cannot be read.
            EXPECT_TRUE(s.gen->isAcce == 2 || s.gen->isAcce == 3);
        } else {
            ++none;
            EXPECT_EQ(active, 0);
            EXPECT_FALSE(gen);
        }
    }
    // Even odds over 24 seeds give about 12 of each. Asking for more than 4 tolerates an uneven
    // run and still catches an outcome that hardly occurs.
    EXPECT_GT(shown, 4);
    EXPECT_GT(none, 4);
}

TEST(HeadAccessory, AnEmptyListShowsNothingAndKeepsTheGenerator) {
    int kept = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Head s(seed, "On", 0);
        Ref<game::HeadAccesoriesGenerator> gen(s.gen);
        s.h.Step(2);
        // The draw removed the generator, which the previous test covers.
        if (!gen) continue;
        ++kept;  // a draw of 2 or 3 with nothing to show
        EXPECT_TRUE(gen->isAcce == 2 || gen->isAcce == 3);
        // The one child is the generator itself.
        EXPECT_EQ(s.head->transform().childCount(), 1);
    }
    // Without this the test would pass even if the loop had skipped each seed.
    EXPECT_GT(kept, 0);
}

}  // namespace enemytest

namespace enemytest {

namespace {

// A tagged object without a RagController would enter the list as a null pointer, so the size
// counts tagged objects.
std::vector<game::RagController*> ShippedEnemies(support::GameHarness& h) {
    std::vector<game::RagController*> out;
    for (GameObject* go : h.engine().FindGameObjectsWithTag("Enemy")) out.push_back(go->GetComponent<game::RagController>());
    return out;
}

// Looks at activation through the whole hierarchy, so an accessory under an inactive parent is not
// counted.
int ActiveAccessories(support::GameHarness& h) {
    int n = 0;
    for (GameObject* go : h.engine().FindGameObjectsWithTag("Acc")) n += go->activeInHierarchy() ? 1 : 0;
    return n;
}

}  // namespace

// The shipped stage in the "Off" segment, where every enemy of the template plays.
TEST(ShippedEnemyLooks, EveryEnemyHasItsFaceSizeAndDeathContent) {
    support::GameHarness h(support::ShippedAssets(5));
    h.LoadScene("Boot");
    h.Step(3);
    // Written between the two loads, so the stage finds the value when it starts.
    h.prefs().SetString("StageChange", "Off");
    h.LoadScene("HandPhysics");
    h.Step(3);
    const auto enemies = ShippedEnemies(h);
    ASSERT_EQ(enemies.size(), 3u);
    // A set merges equal values: two enemies stopped at the same size limit would leave fewer than
    // three entries.
    std::set<float> sizes;
    for (auto* rag : enemies) {
        SCOPED_TRACE(rag->gameObject()->name());
        // The ASSERT checks end the test before a missing reference would be dereferenced further
        // down.
        ASSERT_TRUE(rag->deadPs);
        ASSERT_EQ(rag->blackEyes.size(), 2u);
        ASSERT_TRUE(rag->blackEyes[0] && rag->blackEyes[1]);
        ASSERT_FALSE(rag->accessories.empty());
        ASSERT_TRUE(rag->skinMesh);
        EXPECT_GE(rag->skinMesh->GetComponent<SkinnedMeshRenderer>()->blendShapeCount(), 2);
        auto* mouth = rag->gameObject()->GetComponentInChildren<game::BlendShapeTextController>();
        ASSERT_NE(mouth, nullptr);
        EXPECT_EQ(mouth->skinnedMeshRenderer->blendShapeCount(), 4);
        EXPECT_TRUE(rag->gameObject()->GetComponent<Outline>());
        auto* face = rag->gameObject()->GetComponent<game::EmotionController>();
        ASSERT_TRUE(face && face->eyes && face->angries && face->happy && face->tears && face->laugh);
        EXPECT_FALSE(face->angries->activeSelf());
        // The size is read from the enemy's parent, as the ScaleController scales the group and
        // not the enemy.
        sizes.insert(rag->transform().parent()->localScale().x);
    }
    EXPECT_EQ(sizes.size(), 3u);  // each its own size (on this seed none share a limit)
    EXPECT_FALSE(h.log().Contains(LogLevel::Error, ""));

    game::RagController* victim = enemies[0];
    // Copied before the death, so later movement of the head cannot shift the expected place of
    // the burst.
    const Vector3 hitPos = victim->head->position();
    victim->DeadAction(hitPos);
    EXPECT_TRUE(victim->deadPs->isPlaying());
    EXPECT_EQ(victim->deadPs->transform().position(), hitPos);
    for (auto& eye : victim->blackEyes) EXPECT_EQ(eye->transform().localScale(), Vector3(0.45f, 0.45f, 1));
    for (auto& acc : victim->accessories)
        if (acc) EXPECT_EQ(acc->transform().parent(), nullptr);
}

TEST(ShippedEnemyLooks, TheRosterRemovesEnemiesForGoodAndCharaHeadOffShowsNoAccessory) {
    support::GameHarness h(support::ShippedAssets(2));
    h.LoadScene("Boot");
    h.Step(3);
    h.prefs().SetString("StageChange", "Gradient");
    h.prefs().SetString("CharaHead", "Off");
    // Drops what Boot logged, so that the count of size entries at the end covers the stage load
    // alone.
    h.log().Clear();
    h.LoadScene("HandPhysics");
    h.Step(3);
    EXPECT_EQ(ShippedEnemies(h).size(), 1u);  // level 1 plays one; the group sizing revived none
    int activeDummies = 0;
    // Each bool adds 0 or 1, which counts the dummies that are active together with their parents.
    for (auto* d : h.engine().FindObjectsOfType<game::DummyController>()) activeDummies += d->gameObject()->activeInHierarchy();
    EXPECT_EQ(activeDummies, 1);
    EXPECT_EQ(ActiveAccessories(h), 0);
    // One draw per costume: the plain group and the two costume groups' normal and variant bodies.
    EXPECT_EQ(h.log().Count("スケール設定: "), 5);
}

}  // namespace enemytest
