#pragma once
// Owns the local services of one engine and moves them on: the ad service and store review tick on
// the engine's real time after every frame's Update, and what the ad service shows is drawn over
// the UI (a shown interstitial also takes the touches). Made on first use from the engine's data folder (settings.json, analytics.jsonl,
// attribution.jsonl there).
#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/LocalAdMediation.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalStoreReview.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/Vibration.h"

namespace platform {

class Engine;

class ServiceHub : public EngineSystem {
public:
    explicit ServiceHub(Engine& engine);
    static ServiceHub& Of(Engine& engine);

    const ServiceSettings& settings() const { return settings_; }
    Analytics& analytics() { return analytics_; }
    Attribution& attribution() { return attribution_; }
    AdMediation& ads() { return ads_; }
    LocalAdMediation& localAds() { return ads_; }  // test hooks, the overlay's buttons
    Vibration& vibration() { return vibration_; }
    StoreReview& storeReview() { return review_; }
    LocalStoreReview& localStoreReview() { return review_; }

    void OnUpdate() override;

private:
    Engine& engine_;
    ServiceSettings settings_;
    LocalAnalytics analytics_;
    LocalAttribution attribution_;
    LocalAdMediation ads_;
    Vibration vibration_;
    LocalStoreReview review_;
    AdOverlay overlay_{ads_};
};

}  // namespace platform
