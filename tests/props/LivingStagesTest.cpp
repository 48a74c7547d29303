// The shipped stages with furniture, devices, the beam and the pond, reached by level.
#include <gtest/gtest.h>

#include "enemy/behaviour/DummyController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/render/Render.h"
#include "props/ChickenController.h"
#include "props/ElevatorController.h"
#include "props/FishController.h"
#include "props/GroundGenerator.h"
#include "props/IceCreamController.h"
#include "props/TakePictureController.h"
#include "props/TexturePixelator.h"
#include "stage/StageManager.h"
#include "stage/StageParamater.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;

// Starts the game at a chosen level. The preferences are written before LoadScene so that the
// scene finds them as it starts, and the two physics steps give the stage time to spawn.
struct StageRun {
    support::GameHarness h{support::ShippedAssets(3)};
    explicit StageRun(int stageLevel, const char* stageChange = "Off") {
        h.prefs().SetString("StageChange", stageChange);
        h.prefs().SetInt("stageLevel", stageLevel);
        h.LoadScene("HandPhysics");
        h.StepPhysics(2);
    }
    game::StageManager* manager() { return h.engine().Find("StageManager")->GetComponent<game::StageManager>(); }
    // The spawned stage template's root carries its parameters.
    game::StageParamater* stage() { return h.engine().FindObjectOfType<game::StageParamater>(); }
    // Without a stage the name is empty, so a failed spawn shows up as a mismatch and not as a
    // null access.
    std::string stageName() { return stage() ? stage()->stageName : ""; }
    // The path runs from the stage's root. Neither the stage nor Find's result is checked, so use
    // it only for paths the current stage has.
    GameObject* Object(const std::string& path) { return stage()->transform().Find(path)->gameObject(); }
};

TEST(LivingStages, EachNewStageIsReachedByItsLevelAndRunsWithoutErrors) {
    struct Case { int level; const char* name; };
    for (Case c : {Case{2, "furniture"}, Case{3, "devices"}, Case{4, "beam"}, Case{5, "water"}}) {
        for (const char* mode : {"Off", "On", "Gradient"}) {
            StageRun run(c.level, mode);
            run.h.StepPhysics(200);
            EXPECT_EQ(run.stageName(), c.name) << mode;
            // Reads the whole log of the run, so errors raised while the scene loads count as well
            // as those from the 200 steps (4 s).
            for (auto& line : run.h.log().lines())
                EXPECT_NE(line.level, LogLevel::Error) << c.name << " " << mode << ": " << line.text;
        }
    }
}

TEST(LivingStages, TheBeamStageClearsWhenTheBeamTakesItsEnemies) {
    StageRun run(4);
    auto enemies = run.h.engine().FindGameObjectsWithTag("Enemy");
    ASSERT_EQ(enemies.size(), 3u);
    const Vector3 beam = run.Object("Craft/Beam")->transform().position();
    for (GameObject* e : enemies) {
        auto* rag = e->GetComponent<game::RagController>();
        rag->ClearDisplay = "On";  // as the first run writes it
        rag->dc->transform().set_position(beam);  // the root follows its dummy
        e->transform().set_position(beam);
    }
    // Allows up to 600 steps, 12 s, and leaves as soon as the stage is cleared. Running out of
    // steps ends the loop quietly; the expectation after it reports that.
    for (int i = 0; i < 600 && run.manager()->isClear == 0; ++i) run.h.StepPhysics(1);
    EXPECT_EQ(run.manager()->isClear, 1);
    EXPECT_TRUE(run.h.engine().FindGameObjectsWithTag("Enemy").empty());
    // Clearing level 4 must store 5 as the next level; the default of 0 would show that nothing
    // was saved.
    EXPECT_EQ(run.h.prefs().GetInt("stageLevel", 0), 5);
    // Whichever of them was picked, the clear screen has its photo.
    run.h.Step();
    auto* photo = run.h.engine().Find("TakePictureController")->GetComponent<game::TakePictureController>();
    ASSERT_NE(photo->OutPutImage.get(), nullptr);
    EXPECT_NE(photo->OutPutImage->sprite, nullptr);
    // Three enemies go into the beam, yet just one photo may be taken.
    EXPECT_EQ(run.h.log().Count("TakePictureController: photo"), 1);
}

TEST(LivingStages, TheElevatorOpensOnceItsRiderFallsAndThenThePoliceReact) {
    StageRun run(3);
    auto* elevator = run.Object("Devices/Elevator")->GetComponent<game::ElevatorController>();
    auto* rider = run.Object("Rider/Enemy")->GetComponent<game::RagController>();
    auto* police = run.Object("Police/Enemy")->GetComponent<game::RagController>();
    run.h.StepPhysics(30);
    EXPECT_EQ(elevator->isOpen, 0);
    rider->DeadAction(rider->transform().position());
    // The waits match the elevator's timing: the doors start on the 60th step after the death and
    // the police are triggered on the 120th, so each wait ends on the very step it needs and
    // cannot be shortened.
    run.h.StepPhysics(60);
    EXPECT_EQ(elevator->isOpen, 1);
    EXPECT_EQ(elevator->floorText->text, "2 F");
    run.h.StepPhysics(60);
    EXPECT_EQ(police->triggerReaction, 1);
}

TEST(LivingStages, TheWaterStageHasAFlockAFishPondAndHillsWithRelief) {
    StageRun run(5);
    // Only two physics steps have run, but a chicken picks its first target on its first step and
    // a flock has at least seven.
    EXPECT_GE(run.h.log().Count("SetNewTarget"), 7);
    const auto chickens = run.h.engine().FindObjectsOfType<game::ChickenController>();
    EXPECT_GE(chickens.size(), 7u);
    EXPECT_LE(chickens.size(), 12u);
    EXPECT_EQ(run.h.engine().FindObjectsOfType<game::FishController>().size(), 3u);
    auto* hills = run.Object("Hills")->GetComponent<game::GroundGenerator>();
    ASSERT_TRUE(hills->mesh);
    // The limits start reversed and far outside the terrain, so the first vertex replaces both. A
    // mesh without vertices would leave hi - lo negative and fail the check.
    float lo = 1e9f, hi = -1e9f;
    for (const Vector3& v : hills->mesh->vertices) lo = std::min(lo, v.y), hi = std::max(hi, v.y);
    EXPECT_GT(hi - lo, 0.5f);
    // The filter must hold the very mesh that was measured, or the relief would exist without
    // being shown.
    EXPECT_EQ(run.Object("Hills")->GetComponent<MeshFilter>()->currentMesh(), hills->mesh);
}

TEST(LivingStages, TheFurnitureStagesIceCreamsSplatAndItsPaintingIsPixelated) {
    StageRun run(2);
    run.h.StepPhysics(150);
    for (auto* ice : run.h.engine().FindObjectsOfType<game::IceCreamController>()) {
        // By now, about 3 s in, an ice cream must be squashed almost flat and kinematic, so that
        // forces no longer move it.
        EXPECT_FLOAT_EQ(ice->transform().localScale().y, 0.002f) << ice->name();
        EXPECT_TRUE(ice->GetComponent<Rigidbody>()->isKinematic);
    }
    auto* painting = run.Object("Furniture/Painting")->GetComponent<game::TexturePixelator>();
    // Asserted first because the next lines index entry 0. The copy is a quarter as wide as its
    // source, 128 against 512, and the source keeps its size.
    ASSERT_EQ(painting->resizedTextures.size(), 1u);
    EXPECT_EQ(painting->resizedTextures[0]->width(), 128);
    EXPECT_EQ(painting->originalTextures[0]->width(), 512);
}

}  // namespace
