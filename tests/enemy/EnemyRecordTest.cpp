// The enemy record's name label: made once, on a physics step, where the segment flags ask.
#include <filesystem>

#include <gtest/gtest.h>

#include "enemy/behaviour/EnemyController.h"
#include "enemy/ragdoll/RagController.h"
#include "stage/EnemyNameController.h"
#include "support/GameHarness.h"

namespace enemytest {

using namespace platform;

// One row of the flag table. When made is false the test stops before it reads height or active,
// so their values in such rows carry no meaning.
struct LabelCase {
    const char* nameDisplay;
    const char* gauge;
    int isFat;
    bool made;
    float height;  // < 0: left at the world origin
    bool active;
};

class EnemyRecordLabel : public ::testing::TestWithParam<LabelCase> {
protected:
    // Declared before the harness, so the directory outlives the engine that loads from it.
    support::TempDir assets;
    std::unique_ptr<support::GameHarness> h;
    GameObject* root = nullptr;
    game::EnemyController* record = nullptr;

    void SetUp() override {
        std::filesystem::create_directories(assets / "Resources");
        // A label template that starts hidden, so activation shows.
        support::WriteText(assets / "Resources/EnemyNameCanvas.json", R"json({"objects": [
          {"name": "EnemyNameCanvas", "active": false,
           "components": [{"type": "EnemyNameController", "fields": {"enemyName": "Label"}}],
           "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]})json");
        support::HarnessOptions o;
        o.assetsDir = assets.path();
        h = std::make_unique<support::GameHarness>(o);
        root = h->Create("Enemy");
        // Away from the origin on purpose: a label left at the world origin can then be told apart
        // from one at local zero under this root.
        root->transform().set_position(Vector3(5, 0, 3));
        root->AddComponent<game::RagController>();
        record = root->AddComponent<game::EnemyController>();
        record->enemyName = "Avery";
    }
};

TEST_P(EnemyRecordLabel, MadeWhereTheFlagsSay) {
    const LabelCase c = GetParam();
    h->prefs().SetString("isNameDisplay", c.nameDisplay);
    h->prefs().SetString("isGauge", c.gauge);
    record->isFat = c.isFat;
    // A single step must be enough to make the label, because the name is changed right after it.
    h->StepPhysics(1);
    record->enemyName = "Later";  // a name written afterwards does not reach the label
    h->StepPhysics(3);
    GameObject* label = record->nameCanvas.get();
    ASSERT_EQ(label != nullptr, c.made);
    // isGen follows the display flag alone: the "StaticGauge" row and the row with an empty gauge
    // set it to 1 although no label is made.
    EXPECT_EQ(record->isGen, std::string(c.nameDisplay) == "NameDisplay" ? 1 : 0);
    if (!label) return;
    EXPECT_EQ(label->transform().parent(), &root->transform());
    EXPECT_EQ(label->activeSelf(), c.active);
    // Heights are local to the root. Where none applies, the label keeps world position zero even
    // though its parent is at (5, 0, 3).
    if (c.height >= 0) EXPECT_EQ(label->transform().localPosition(), Vector3(0, c.height, 0));
    else EXPECT_EQ(label->transform().position(), Vector3::Zero());
    auto* name = label->GetComponent<game::EnemyNameController>();
    EXPECT_EQ(name->rc.get(), root->GetComponent<game::RagController>());
    EXPECT_EQ(name->enemyName->text, "Avery");
    EXPECT_EQ(root->transform().childCount(), 1);  // made once
}

// With the gauge off, builds 0, 1 and 2 give heights 2, 2.1 and 1.75, and build 7 gets no height
// but is still shown. "DynamicGauge" lifts build 1 to 3, while for build 2 it leaves the label
// unplaced and hidden.
INSTANTIATE_TEST_SUITE_P(EnemyRecordFlags, EnemyRecordLabel, ::testing::Values(
    LabelCase{"NameDisplay", "GaugeOff", 0, true, 2, true},
    LabelCase{"NameDisplay", "GaugeOff", 1, true, 2.1f, true},
    LabelCase{"NameDisplay", "GaugeOff", 2, true, 1.75f, true},
    LabelCase{"NameDisplay", "GaugeOff", 7, true, -1, true},
    LabelCase{"NameDisplay", "DynamicGauge", 1, true, 3, true},
    LabelCase{"NameDisplay", "GaugeOff2", 0, true, 2, true},
    LabelCase{"NameDisplay", "DynamicGauge", 2, true, -1, false},
    LabelCase{"NameDisplay", "StaticGauge", 0, false, 0, false},
    LabelCase{"NameDisplay", "", 0, false, 0, false},
    LabelCase{"", "GaugeOff", 0, false, 0, false}),
    [](const auto& info) {
        // Test names may not have empty parts that blur together, so an empty flag is written as
        // "unset"; the isFat suffix keeps rows with the same two flags distinct.
        auto word = [](const char* s) { return *s ? std::string(s) : std::string("unset"); };
        return word(info.param.nameDisplay) + "_" + word(info.param.gauge) + "_fat" + std::to_string(info.param.isFat);
    });

// Uses the parameter fixture through TEST_F, so it runs once and has no parameter; GetParam must
// not be called here or in SetUp.
TEST_F(EnemyRecordLabel, NegativeDiffDelaysTheLabelAndNoDisplayLeavesItAlone) {
    h->prefs().SetString("isGauge", "GaugeOff");
    h->prefs().SetString("isNameDisplay", "Off");
    record->diff = -2;
    // Five steps would be more than enough to use up the delay if it ran, so an unchanged -2 shows
    // that it waits for the display flag.
    h->StepPhysics(5);
    EXPECT_EQ(record->diff, -2);
    h->prefs().SetString("isNameDisplay", "NameDisplay");
    // A diff of -2 holds the label back for two steps, and the third one makes it.
    h->StepPhysics(2);
    EXPECT_FALSE(record->nameCanvas);
    h->StepPhysics(1);
    EXPECT_TRUE(record->nameCanvas);
}

}  // namespace enemytest
