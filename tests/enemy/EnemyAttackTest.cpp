// The enemies' attacks on the player in the shipped game scene: the hearts from level 4, the
// third heart's game over, the camera's follow offset, and the rifle's bullet.
#include <gtest/gtest.h>

#include "enemy/behaviour/AttackManager.h"
#include "enemy/behaviour/BulletController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/data/Resources.h"
#include "player/PlayerHPController.h"
#include "stage/StageManager.h"
#include "support/GameHarness.h"

namespace enemytest {

using namespace platform;

// The preferences go in before Boot loads, so whatever reads them during start-up already sees the
// case under test. Moving them below LoadScene would leave that code with the old values.
struct AttackScene {
    support::GameHarness h{support::ShippedAssets()};
    game::AttackManager* am = nullptr;
    AttackScene(int level, const std::string& enemyAttack = "On") {
        h.prefs().SetInt("isSegmented", 1);
        h.prefs().SetInt("totalLevel", level);
        h.prefs().SetString("EnemyAttack", enemyAttack);
        // Loading alone does not guarantee a player, so the loop below steps until an object named
        // Player exists; the next line uses the result of Find without a null check.
        h.LoadScene("Boot");
        while (!h.engine().Find("Player")) h.Step();
        h.engine().Find("Player")->transform().set_position(Vector3(0, 0, -12));  // out of every fight
        h.Step(3);
        am = h.engine().FindObjectOfType<game::AttackManager>();
    }
    std::vector<Image*> hearts() { return {am->hart1.get(), am->hart2.get(), am->hart3.get()}; }
    std::vector<Image*> outlines() { return {am->hart1Outline.get(), am->hart2Outline.get(), am->hart3Outline.get()}; }
    // A heart counts as hidden when its object or a parent is inactive, and also when its alpha is
    // 0.01 or less, so one check covers both a heart switched off and one faded out in place.
    bool shown(Image* i) { return i->gameObject()->activeInHierarchy() && i->color.a > 0.01f; }
    Vector3 offset() { return h.engine().FindWithTag("VC")->GetComponent<VirtualCamera>()->body.followOffset; }
    game::StageManager* sm() { return h.engine().Find("StageManager")->GetComponent<game::StageManager>(); }
};

TEST(EnemyAttack, HeartsShowFromLevelFourUnlessEnemyAttackIsOff) {
    struct Case {
        int level;
        const char* flag;
        bool hearts;
    };
    // Level 3 with the flag on separates the level rule from the flag rule: both must hold, so
    // hearts are expected only for level 4 with "On".
    for (Case c : {Case{3, "On", false}, Case{4, "On", true}, Case{4, "Off", false}}) {
        AttackScene s(c.level, c.flag);
        ASSERT_TRUE(s.am);
        for (Image* heart : s.hearts()) {
            ASSERT_TRUE(heart);
            EXPECT_EQ(s.shown(heart), c.hearts) << c.level << " " << c.flag;
            if (c.hearts) EXPECT_NEAR(heart->color.a, 0.8f, 1e-4f);
        }
        // Outlines stay off in all three cases, even with the hearts showing; the third-heart test
        // below sees one come on when its heart is lost.
        for (Image* outline : s.outlines()) EXPECT_FALSE(outline->gameObject()->activeSelf());
    }
}

// The stage's last enemy down: the hearts fade out well before the stage reloads.
TEST(EnemyAttack, AClearFadesTheHeartsAway) {
    AttackScene s(4);
    // The count is copied once before the loop, so the number of calls does not depend on what
    // CountDownEnemy does to enemyCount meanwhile.
    for (int left = s.sm()->enemyCount; left > 0; --left) s.sm()->CountDownEnemy();
    ASSERT_EQ(s.sm()->isClear, 1);
    s.h.StepPhysics(20);
    for (Image* heart : s.hearts()) EXPECT_FALSE(s.shown(heart));
}

TEST(EnemyAttack, TheFollowOffsetIsDrawnBackUnlessEnemyAttackIsOffFromLevelFour) {
    for (int level : {3, 4}) {
        AttackScene s(level, "Off");
        VirtualCamera* vc = s.h.engine().FindWithTag("VC")->GetComponent<VirtualCamera>();
        vc->body.followOffset.z = -1;
        s.h.StepPhysics(1);
        // Below level 4 the flag is not read, so the normal view pulls z 0.3 of the way to -0.3.
        EXPECT_NEAR(s.offset().z, level == 3 ? -1 + 0.7f * 0.3f : -1, 1e-4f) << level;
        // Each step leaves 0.7 of the gap, so after 31 steps the 0.7 between -1 and -0.3 has
        // shrunk to about 0.00001, well inside the tolerance.
        s.h.StepPhysics(30);
        EXPECT_NEAR(s.offset().z, level == 3 ? -0.3f : -1, 1e-3f) << level;
    }
}

TEST(EnemyAttack, TheThirdHeartLostIsTheGameOverAndLaterOnesStartNoOther) {
    AttackScene s(4);
    s.am->HitDamage();
    // 0.35 seconds is long enough for a lost heart to finish shrinking and go inactive, with its
    // outline left in its place.
    s.h.StepSeconds(0.35);
    EXPECT_FALSE(s.am->hart1->gameObject()->activeSelf());
    EXPECT_TRUE(s.am->hart2->gameObject()->activeSelf());
    EXPECT_TRUE(s.am->hart1Outline->gameObject()->activeSelf());
    s.am->HitDamage();
    s.h.StepSeconds(0.35);
    EXPECT_FALSE(s.am->hart2->gameObject()->activeSelf());
    EXPECT_EQ(s.sm()->isGameOver, 0);
    s.am->HitDamage();
    s.h.StepSeconds(0.2);
    EXPECT_EQ(s.sm()->isGameOver, 0);  // the third heart is still shrinking
    // 0.2 + 0.15 makes the same 0.35 seconds the first two hearts were given. The game over
    // belongs to the end of the shrinking, not to the hit itself.
    s.h.StepSeconds(0.15);
    EXPECT_NE(s.sm()->isGameOver, 0);
    EXPECT_FALSE(s.am->hart3->gameObject()->activeSelf());
    s.am->HitDamage();
    s.h.StepSeconds(0.4);
    // The fourth hit is still counted and still sends its event, but it must not log a second game
    // over.
    EXPECT_EQ(s.h.log().Count("Game Over"), 1);
    EXPECT_EQ(s.am->attackCount, 4);
    EXPECT_EQ(s.h.Events("Enemy_Attack").size(), 4u);
}

// ---------------------------------------------------------------- bullet

struct BulletScene : AttackScene {
    // Level 3 keeps the hearts hidden, so damage is read from the player's hp here.
    BulletScene() : AttackScene(3) {}
    GameObject* Fire(Vector3 at, Vector3 forward) {
        auto bullet = Resources::Load<Prefab>("Bullet");
        GameObject* b = h.engine().Instantiate(*bullet, at, Quaternion::Identity());
        b->transform().set_forward(forward);
        return b;
    }
    float hp() { return h.engine().Find("Player")->GetComponent<game::PlayerHPController>()->hp; }
};

TEST(EnemyAttack, ABulletFliesFourHundredStepsAndIsGone) {
    BulletScene s;
    // The player stands at x 0, z -12, so this path at x 5 passes it with five units to spare and
    // only the step count can end the flight.
    GameObject* b = s.Fire({5, 1, -14}, {0, 0, 1});
    EXPECT_EQ(b->tag(), "Bullet");
    // The Ref turns false once the object is destroyed; the raw pointer could not be tested after
    // that.
    Ref<GameObject> bullet(b);
    s.h.StepPhysics(399);
    ASSERT_TRUE(bullet);
    // 399 steps of 0.075 are 29.925 units, which puts the bullet at z 15.925.
    EXPECT_NEAR(bullet->transform().position().z, -14 + 399 * 0.075f, 0.01f);
    s.h.StepPhysics(1);
    // One ordinary frame after the 400th physics step gives a deferred removal the chance to take
    // effect before the check.
    s.h.Step();
    EXPECT_FALSE(bullet);
    EXPECT_FLOAT_EQ(s.hp(), 100) << s.h.log().Count("Damage!!") << " blows; player at z " << s.h.engine().Find("Player")->transform().position().z;
}

TEST(EnemyAttack, ABulletThatReachesThePlayerCostsTenAndOthersFlyOn) {
    BulletScene s;
    // Through a trigger that is not the player's first: it keeps flying.
    GameObject* gate = s.h.Create("Gate");
    gate->transform().set_position({0, 1, -8});
    gate->AddComponent<BoxCollider>()->isTrigger = true;
    Ref<GameObject> bullet(s.Fire({0, 1, -6}, {0, 0, -1}));
    // At 0.075 a step the gate two units away is reached after about 27 steps and the player's
    // centre after 80. 150 steps cover both yet stay far below 400, so the bullet's absence means
    // a hit and not the end of its flight.
    s.h.StepPhysics(150);
    EXPECT_FALSE(bullet);
    EXPECT_FLOAT_EQ(s.hp(), 90);
}

}  // namespace enemytest
