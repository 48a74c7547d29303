/*
 * Builds the local services for an engine, advances them on each update and defines the Get
 * functions of the service interfaces. Each Get goes through Of with the current engine, so the
 * first use of one service builds them all.
 */
#include "platform/services/ServiceHub.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {
// An empty folder gives an empty path, with which JsonLineFile writes nothing.
std::string fileIn(const std::string& dir, const char* name) { return dir.empty() ? std::string() : dir + "/" + name; }
}  // namespace

// attribution_ takes its source from settings_, so settings_ must stay declared before it: members
// are built in declaration order.
ServiceHub::ServiceHub(Engine& engine)
    : engine_(engine),
      settings_(ServiceSettings::LoadOrCreate(ServiceSettings::DefaultPath(engine.config().dataDir))),
      analytics_(fileIn(engine.config().dataDir, "analytics.jsonl")),
      attribution_(fileIn(engine.config().dataDir, "attribution.jsonl"), settings_.attributionSource) {
    // Sets the ad service's clock before any request. If the hub is made at 5 seconds, a
    // 0.5-second load is due at 5.5, not at 0.5 and so already overdue.
    ads_.Tick(engine_.realtimeSinceStartup());
    overlay_.Hook(engine_);  // an ad shown before the first update must already take the touches
}

ServiceHub& ServiceHub::Of(Engine& engine) {
    if (auto* s = engine.system<ServiceHub>()) return *s;
    return engine.AddSystem<ServiceHub>(engine);
}

void ServiceHub::OnUpdate() {
    ads_.Tick(engine_.realtimeSinceStartup());
    review_.Tick();
    overlay_.Hook(engine_);
}

Analytics& Analytics::Get() { return ServiceHub::Of(Engine::current()).analytics(); }
Attribution& Attribution::Get() { return ServiceHub::Of(Engine::current()).attribution(); }
AdMediation& AdMediation::Get() { return ServiceHub::Of(Engine::current()).ads(); }
Vibration& Vibration::Get() { return ServiceHub::Of(Engine::current()).vibration(); }
StoreReview& StoreReview::Get() { return ServiceHub::Of(Engine::current()).storeReview(); }

}  // namespace platform
