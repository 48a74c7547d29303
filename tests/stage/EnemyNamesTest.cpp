// Enemy names from the packaged names file: the stored path, the file and address paths, the
// reader's rules and errors, the shuffle; the name label's fade and defeat tally; the credits list.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "enemy/behaviour/EnemyController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/core/Core.h"
#include "platform/data/Resources.h"
#include "platform/render/Render.h"
#include "stage/CreditController.h"
#include "stage/EnemyNameController.h"
#include "stage/EnemyNameManager.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;
using game::EnemyController;
using game::EnemyNameManager;

// Tests call Boot() first, then change prefs or the packaged root, then add Manager() and step.
// `records` keeps the enemies in the order they were created, which is also the index used in
// their stored names.
class EnemyNames : public ::testing::Test {
protected:
    // Declared before the harness, so it is destroyed after it: the folder outlives the game that
    // reads from it.
    support::TempDir assets;
    std::unique_ptr<support::GameHarness> h;
    std::vector<EnemyController*> records;

    // The packaged root is static and outlives the harness. Left set by an address test, it would
    // send the next test down the request path instead of to its own file.
    void TearDown() override { Assets::SetPackagedRoot(""); }

    // A game on an assets folder holding `csv` as the names file (none when null).
    void Boot(const char* csv, int enemies, int level = 1) {
        if (csv) support::WriteText(assets / "american_names_200.csv", csv);
        support::HarnessOptions o;
        o.assetsDir = assets.path();
        h = std::make_unique<support::GameHarness>(o);
        h->prefs().SetString("isNameDisplay", "NameDisplay");
        h->prefs().SetInt("totalLevel", level);
        for (int i = 0; i < enemies; ++i) {
            GameObject* e = h->Create("Enemy" + std::to_string(i));
            e->set_tag("Enemy");
            records.push_back(e->AddComponent<EnemyController>());
            // A marker that none of the names files holds, so a test can tell an enemy that was
            // given no name.
            records.back()->enemyName = "Default";
        }
    }
    // Adding the component assigns nothing yet; the work starts in the next step. That leaves room
    // to seed the generator between the two, as the shuffle test does.
    EnemyNameManager* Manager() { return h->Add<EnemyNameManager>("EnemyNameManager"); }
    std::string Stored(int level, int i) { return h->prefs().GetString(Format("enemyName_{0}_{1}", level, i), "<none>"); }
    // Checks only that the mark exists. For the stored names to be used its value must also equal
    // the level, as the test with another level's value shows.
    bool LevelStored(int level) { return h->prefs().HasKey(Format("enemyNames_stage_{0}", level)); }
};

TEST_F(EnemyNames, FileNamesGoToEveryEnemyFromDifferentLinesAndAreStored) {
    // CRLF line ends, a comma inside a name, padding, and blank lines at the end.
    Boot("name\r\n  Avery \r\nBlake, Jr\r\nCasey\r\n\r\n   \r\n", 3);
    auto* m = Manager();
    h->Step();
    // A set, because the shuffle makes the order unpredictable. With three names for three
    // enemies, a full set also proves that no line was given out twice and that blank lines do not
    // count as names.
    std::set<std::string> given;
    for (int i = 0; i < 3; ++i) {
        given.insert(records[i]->enemyName);
        EXPECT_EQ(Stored(1, i), records[i]->enemyName);
    }
    EXPECT_EQ(given, (std::set<std::string>{"Avery", "Blake, Jr", "Casey"}));
    EXPECT_EQ(h->prefs().GetInt("enemyNames_stage_1", 0), 1);
    EXPECT_EQ(m->isCompleteLoad, 1);
    EXPECT_EQ(m->GetAllCsvNamesSorted(), (std::vector<std::string>{"Avery", "Blake, Jr", "Casey"}));
    std::vector<std::string> assigned = m->GetAssignedNames();
    ASSERT_EQ(assigned.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(assigned[i], records[i]->enemyName);
    assigned.clear();  // a copy: the manager's own list is untouched
    EXPECT_EQ(m->GetAssignedNames().size(), 3u);
}

TEST_F(EnemyNames, TheShuffleIsFisherYatesOverTheWholeList) {
    Boot("name\nA\nB\nC\nD\nE\nF\n", 2);
    auto* m = Manager();
    // Seeded after the manager is added and right before the step, so the shuffle takes the first
    // draws. Seeding with 77 again below replays the same ones.
    Random::Seed(77);
    h->Step();
    std::vector<std::string> want = {"A", "B", "C", "D", "E", "F"};
    Random::Seed(77);
    // The draws must agree in number, order and range: five of them, for k from 5 down to 1. An
    // extra draw in the manager, or a loop running upwards, would give another list.
    for (int k = 5; k >= 1; --k) std::swap(want[k], want[Random::Int(0, k)]);
    EXPECT_EQ(m->enemyNames, want);
    // Names are handed out from the front of the shuffled list in enemy order; with six names and
    // two enemies, the last four stay unused.
    EXPECT_EQ(records[0]->enemyName, want[0]);
    EXPECT_EQ(records[1]->enemyName, want[1]);
}

// One row of the parameterised test. `name` becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores; `error` is looked for as part of a log line.
struct BadFile {
    const char* name;
    const char* csv;  // null: no file at all
    int enemies;
    const char* error;
};

// EnemyNames is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class EnemyNamesBadFile : public EnemyNames, public ::testing::WithParamInterface<BadFile> {};

// Each failure is one log line; the enemies keep their names and the level is not marked, so the
// next load tries the file again.
TEST_P(EnemyNamesBadFile, LogsAndAssignsNothing) {
    const BadFile c = GetParam();
    Boot(c.csv, c.enemies);
    Manager();
    h->Step(2);
    EXPECT_TRUE(h->log().Contains(c.error)) << c.error;
    // In the "noEnemies" row `records` is empty, so there only the log line and the absent mark
    // are checked.
    for (auto* r : records) EXPECT_EQ(r->enemyName, "Default");
    EXPECT_FALSE(LevelStored(1));
}

// The rows fail at successive points: no file, no line end after the header, no names at all, one
// name for two enemies, and finally a name with nobody to take it.
INSTANTIATE_TEST_SUITE_P(NamesFile, EnemyNamesBadFile, ::testing::Values(
    BadFile{"noFile", nullptr, 2, "american_names_200.csv が見つかりません"},
    BadFile{"headerWithoutLineEnd", "name", 2, "CSVファイルに十分なデータがありません"},
    BadFile{"headerOnly", "name\n", 2, "CSVの名前の数が足りません"},
    BadFile{"fewerNamesThanEnemies", "name\nAvery\n", 2, "CSVの名前の数が足りません"},
    BadFile{"noEnemies", "name\nAvery\n", 0, "Enemyタグを持つオブジェクトが見つかりませんでした"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyNames, AReplayedLevelTakesTheStoredNamesWithoutTheFile) {
    Boot(nullptr, 2, 7);
    // The mark holds the level number itself, so 7 under the key for level 7 makes the stored
    // names count. With no file present, any attempt to read one would log the error ruled out at
    // the end.
    h->prefs().SetInt("enemyNames_stage_7", 7);
    h->prefs().SetString("enemyName_7_0", "Opal");
    h->prefs().SetString("enemyName_7_1", "Rex");
    auto* m = Manager();
    h->Step();
    EXPECT_EQ(records[0]->enemyName, "Opal");
    EXPECT_EQ(records[1]->enemyName, "Rex");
    EXPECT_EQ(m->GetAssignedNames(), (std::vector<std::string>{"Opal", "Rex"}));
    EXPECT_FALSE(h->log().Contains("が見つかりません"));
}

TEST_F(EnemyNames, AKeyForAnotherLevelValueReadsTheFile) {
    Boot("name\nAvery\nBlake\n", 1, 3);
    // The value 4 under the key for level 3 is a mismatch: the stored name is passed over, the
    // file is read, and the mark is rewritten as 3.
    h->prefs().SetInt("enemyNames_stage_3", 4);
    h->prefs().SetString("enemyName_3_0", "Stale");
    Manager();
    h->Step();
    EXPECT_NE(records[0]->enemyName, "Stale");
    EXPECT_EQ(h->prefs().GetInt("enemyNames_stage_3", 0), 3);
}

TEST_F(EnemyNames, NamesWithoutTheFlagAreLeftAlone) {
    Boot("name\nAvery\n", 1);
    // Overrides what Boot() stored, and has to come before the step in which the manager starts.
    h->prefs().SetString("isNameDisplay", "Off");
    Manager();
    h->Step();
    EXPECT_EQ(records[0]->enemyName, "Default");
    EXPECT_FALSE(LevelStored(1));
}

// On a device the packaged files are reached by address: the names arrive on a later frame.
TEST_F(EnemyNames, AnAddressIsFetchedAndTheNamesArriveLate) {
    Boot("name\nAvery\nBlake\n", 2);
    Assets::SetPackagedRoot("file://" + assets.path());
    auto* m = Manager();
    h->Step();
    // After the first step the request is still under way: no enemy has a name, and isCompleteLoad
    // stays 0 until the names are in.
    EXPECT_EQ(records[0]->enemyName, "Default");
    EXPECT_EQ(m->isCompleteLoad, 0);
    h->Step(2);
    EXPECT_EQ(m->isCompleteLoad, 1);
    std::set<std::string> given = {records[0]->enemyName, records[1]->enemyName};
    EXPECT_EQ(given, (std::set<std::string>{"Avery", "Blake"}));
    EXPECT_TRUE(LevelStored(1));
}

TEST_F(EnemyNames, AFailedRequestIsLoggedWithItsError) {
    Boot(nullptr, 1);
    // A folder that was never created, so the request itself fails. Its "Cannot open" must follow
    // the manager's own message in the same error line.
    Assets::SetPackagedRoot("file://" + assets.path() + "/missing");
    Manager();
    h->Step(3);
    EXPECT_TRUE(h->log().Contains(LogLevel::Error, "CSVの読み込みに失敗しました: Cannot open"));
    EXPECT_EQ(records[0]->enemyName, "Default");
}

// ---------------------------------------------------------------- the label

class NameLabel : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the harness has to come first and
    // `label` before the component and the text placed on it.
    support::GameHarness h;
    GameObject* player = h.Create("Player");
    game::RagController* rag = h.Add<game::RagController>("EnemyRoot");
    GameObject* label = h.Create("EnemyNameCanvas");
    game::EnemyNameController* name = label->AddComponent<game::EnemyNameController>();
    Text* text = h.Create("Name", &label->transform())->AddComponent<Text>();

    NameLabel() {
        name->enemyName = text;
        name->rc = rag;
        text->text = "Avery";
        // The channels all differ, so the check on red can show that the fade changes only the
        // alpha.
        text->color = Color(0.2f, 0.3f, 0.4f, 1);
    }
};

TEST_F(NameLabel, AlphaFadesWithTheDistanceToThePlayer) {
    // Up to 5 units the alpha is 1, then it falls in a straight line to 0.4 at 10 and stays there.
    // At 7.5, halfway, it is 1 - 0.6 * 0.5 = 0.7.
    const std::pair<float, float> cases[] = {{0, 1}, {5, 1}, {7.5f, 0.7f}, {10, 0.4f}, {30, 0.4f}};
    for (auto [distance, alpha] : cases) {
        label->transform().set_position(Vector3(0, 0, distance));
        h.StepPhysics(1);
        EXPECT_NEAR(text->color.a, alpha, 1e-5f) << distance;
        EXPECT_FLOAT_EQ(text->color.r, 0.2f);
    }
    EXPECT_FLOAT_EQ(name->minDistance, 5);
    // The text faces the player: the label's forward points away from it.
    label->transform().set_position(Vector3(0, 0, 8));
    h.StepPhysics(1);
    // The player stands at the origin and the label at z = 8, so pointing away from the player
    // means a forward z close to 1.
    EXPECT_GT(label->transform().forward().z, 0.99f);
}

TEST_F(NameLabel, DeathAddsOneToTheTallyOnceAndHidesTheLabel) {
    // The key is "kill" followed by the label's text. Starting at 4 shows that a death adds to the
    // old tally instead of setting it to 1.
    h.prefs().SetInt("killAvery", 4);
    h.StepPhysics(2);
    EXPECT_EQ(h.prefs().GetInt("killAvery", 0), 4);
    rag->isDead = 1;
    h.StepPhysics(1);
    EXPECT_EQ(h.prefs().GetInt("killAvery", 0), 5);
    EXPECT_TRUE(h.log().Contains("killAvery: 5"));
    EXPECT_FALSE(label->activeSelf());
    label->SetActive(true);  // shown again by something else, it does not count twice
    h.StepPhysics(2);
    EXPECT_EQ(h.prefs().GetInt("killAvery", 0), 5);
    // Hiding is repeated for as long as the ragdoll is dead; only the counting happens once.
    EXPECT_FALSE(label->activeSelf());
}

TEST_F(NameLabel, WithoutPlayerOrRagdollItDoesNothing) {
    Destroy(player);
    name->rc = nullptr;
    h.StepPhysics(3);
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FLOAT_EQ(text->color.a, 1);
}

// The shipped label up close stays the size it has 6 units from the camera; farther off it keeps
// its own scale and only perspective makes it smaller.
TEST(ShippedNameLabel, NearTheCameraItIsNoLargerOnScreenThanSixUnitsAway) {
    support::GameHarness h(support::ShippedAssets());
    GameObject* eye = h.Create("Main Camera");
    eye->set_tag("MainCamera");
    eye->transform().set_position(Vector3(0, 2.2f, -3));
    eye->transform().set_rotation(Quaternion::Euler(15, 0, 0));
    Camera* camera = eye->AddComponent<Camera>();
    auto prefab = Resources::Load<Prefab>("EnemyNameCanvas");
    ASSERT_NE(prefab, nullptr);
    GameObject* label = h.engine().Instantiate(*prefab, Vector3::Zero(), Quaternion::Identity());
    // Puts the label `depth` units along the view axis, turned as the camera is, and steps once so
    // that it can rescale. The result is the height in pixels of 60 of the label's own units, from
    // y = -30 to 30.
    auto onScreenHeight = [&](float depth) {
        label->transform().set_position(eye->transform().position() + eye->transform().forward() * depth);
        label->transform().set_rotation(eye->transform().rotation());
        h.Step();
        const Vector3 top = camera->WorldToScreenPoint(label->transform().TransformPoint(Vector3(0, 30, 0)));
        const Vector3 bottom = camera->WorldToScreenPoint(label->transform().TransformPoint(Vector3(0, -30, 0)));
        return top.y - bottom.y;
    };
    const float atSix = onScreenHeight(6);
    // Sixty label units at a scale of 0.01 are 0.6 world units. On a 960-pixel-high screen with a
    // 60-degree view, 6 units away, that is 0.6 * 960 / 6.93, about 83 pixels.
    EXPECT_NEAR(atSix, 0.6f * 960 / (2 * 6 * std::tan(30 * 3.14159265f / 180)), 1.0f);  // its own scale there
    // Perspective alone would double the height at 3 units, to about 166 pixels, so the label has
    // to shrink in step with the depth to stay at 83.
    for (float depth : {0.5f, 1.5f, 3.0f, 5.0f}) EXPECT_NEAR(onScreenHeight(depth), atSix, 0.02f * atSix) << depth;
    EXPECT_NEAR(onScreenHeight(12), atSix / 2, 0.02f * atSix);
}

// ---------------------------------------------------------------- credits

TEST(Credits, DefeatedNamesShowInWhiteWhenTheListFirstShows) {
    support::TempDir assets;
    std::filesystem::create_directories(assets / "scenes");
    support::WriteText(assets / "scenes/Credits.json", R"json({"objects": [
      {"name": "Panel", "children": [
        {"name": "Credits", "active": false,
         "components": [{"type": "CreditController", "fields": {"uiText": "Names"}}],
         "children": [{"name": "Names", "components": [{"type": "Text", "fields": {
           "text": "  Avery \r\n\nBlake\r\nCasey\n", "richText": false}}]}]}]}]})json");
    support::HarnessOptions o;
    o.assetsDir = assets.path();
    support::GameHarness h(o);
    h.prefs().SetInt("killAvery", 2);
    // A stored tally of 0 counts as not defeated, so Casey gets no colour tag below.
    h.prefs().SetInt("killCasey", 0);
    h.LoadScene("Credits");
    h.Step();
    Transform* panel = &Find("Panel")->transform();
    // Reached through its active parent, because a lookup by name passes over inactive objects.
    GameObject* credits = panel->Find("Credits")->gameObject();
    // The controller sits on an inactive object and has not run yet, so the raw text still stands
    // with its padding and blank lines.
    EXPECT_EQ(panel->Find("Credits/Names")->gameObject()->GetComponent<Text>()->text, "  Avery \r\n\nBlake\r\nCasey\n");
    h.prefs().SetInt("killBlake", 1);  // defeated before the list first shows
    credits->SetActive(true);
    h.Step();
    auto* list = panel->Find("Credits/Names")->gameObject()->GetComponent<Text>();
    // Padding, carriage returns and blank lines are gone, and the names are joined by single line
    // breaks with none at the end.
    EXPECT_EQ(list->text, "<color=white>Avery</color>\n<color=white>Blake</color>\nCasey");
    // The scene file sets this to false; unless the controller turns it on, the colour tags would
    // show as plain characters.
    EXPECT_TRUE(list->richText);
}

}  // namespace

namespace {

// The shipped stage: every enemy playing level 1 is named from a line of the packaged file, and a
// second run of the game finds the same names.
TEST(ShippedNames, EveryPlayingEnemyIsNamedAndASecondRunKeepsTheNames) {
    support::GameHarness h(support::ShippedAssets(5));
    h.LoadScene("Boot");
    h.Step(10);
    const std::string file = support::ReadText(support::SourceAssets() + "/american_names_200.csv");
    const auto enemies = h.engine().FindGameObjectsWithTag("Enemy");
    ASSERT_FALSE(enemies.empty());
    std::vector<std::string> names;
    for (size_t i = 0; i < enemies.size(); ++i) {
        names.push_back(h.prefs().GetString(Format("enemyName_1_{0}", i)));
        // The line breaks on both sides demand a whole line, so part of a longer name does not
        // pass, nor does the header, which has no line break before it.
        EXPECT_NE(file.find("\n" + names.back() + "\n"), std::string::npos) << names.back();
        EXPECT_EQ(enemies[i]->GetComponent<EnemyController>()->enemyName, names.back());
    }
    // One index past the last enemy: no more names are stored than there are enemies.
    EXPECT_FALSE(h.prefs().HasKey(Format("enemyName_1_{0}", enemies.size())));
    // What the next run shows comes from the store, not from a new draw of the file.
    names[0] = "Stored";
    h.prefs().SetString("enemyName_1_0", names[0]);
    h.Relaunch();
    h.LoadScene("Boot");
    h.Step(10);
    const auto again = h.engine().FindGameObjectsWithTag("Enemy");
    // Also guards names[i] below, which holds one entry per enemy of the first run.
    ASSERT_EQ(again.size(), enemies.size());
    for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i]->GetComponent<EnemyController>()->enemyName, names[i]);
}

}  // namespace
