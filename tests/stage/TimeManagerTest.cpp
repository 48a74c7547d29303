// Play time: scaled frame time summed by the one instance that survives every stage reload.
#include <gtest/gtest.h>

#include "stage/StageManager.h"
#include "stage/TimeManager.h"
#include "support/GameHarness.h"

namespace {

using game::TimeManager;

TEST(StagePlayTime, SumsScaledFrameTimeAcrossStageReloads) {
    support::HarnessOptions options;
    options.assetsDir = support::SourceAssets();
    support::GameHarness h(options);
    h.LoadScene("Boot");
    h.Step(2);
    TimeManager* first = TimeManager::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);

    h.StepSeconds(20);
    h.engine().Find("StageManager")->GetComponent<game::StageManager>()->ReloadScene();
    h.StepSeconds(20);
    EXPECT_EQ(h.Events("Stage_Start").size(), 2u);
    EXPECT_EQ(TimeManager::instance.get(), first);  // the reloaded scene's copy removed itself
    EXPECT_EQ(h.engine().FindObjectsOfType<TimeManager>().size(), 1u);
    EXPECT_NEAR(first->elapsedTime, 40.0f, 0.05f);

    platform::Time::set_timeScale(0.5f);  // slow motion slows the sum
    h.StepSeconds(10);
    EXPECT_NEAR(first->elapsedTime, 45.0f, 0.05f);
    platform::Time::set_timeScale(0.0f);  // paused: nothing is added
    h.StepSeconds(2);
    EXPECT_NEAR(first->elapsedTime, 45.0f, 0.05f);
}

}  // namespace
