// The frame-rate meter: the smoothed frame time, a sample every 10 s, the mean of all samples and
// its log line; the stage clear does not report it.
#include <gtest/gtest.h>

#include "debug/FpsController.h"
#include "stage/StageManager.h"
#include "support/GameHarness.h"

namespace {

using game::FpsController;
using support::GameHarness;

TEST(FpsMeter, LogsTheCurrentAndAverageRateEveryTenSeconds) {
    GameHarness h;
    auto* meter = h.Add<FpsController>("FpsMeter");
    h.StepSeconds(29.9);
    EXPECT_EQ(h.log().Count("Current FPS: "), 2);
    h.StepSeconds(0.2);
    EXPECT_EQ(h.log().Count("Current FPS: 60.00, Average FPS: 60.00"), 3);
    EXPECT_EQ(meter->fpsList.size(), 3u);

    // Ten seconds at 30 frames a second: the smoothed time has settled, the mean is of all samples.
    for (int i = 0; i < 300; ++i) h.engine().RunFrame(1.0f / 30.0f);
    EXPECT_TRUE(h.log().Contains("Current FPS: 30.00, Average FPS: 52.50"));
    EXPECT_NEAR(meter->average, 52.5f, 0.01f);
}

TEST(FpsMeter, StageClearReportsZeroWhateverTheMeterMeasured) {
    GameHarness h(support::ShippedAssets());
    h.prefs().SetInt("isSegmented", 1);
    h.LoadScene("Boot");
    h.StepSeconds(10.5);
    auto* manager = h.engine().Find("StageManager")->GetComponent<game::StageManager>();
    ASSERT_NE(manager->fpsController.get(), nullptr);
    ASSERT_NEAR(manager->fpsController->average, 60.0f, 0.01f);
    while (manager->isClear == 0) manager->CountDownEnemy();
    auto clears = h.Events("Stage_Clear");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].param("AvgFPS").get<double>(), 0.0);
}

}  // namespace
