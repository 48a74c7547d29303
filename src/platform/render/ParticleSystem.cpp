/*
 * Simulates particles on the CPU: each step emits new ones, moves and ages the live ones, removes
 * the expired and then checks whether the stop action is due. Update drives this with the frame
 * time, and Simulate can also be called directly. Play and Stop reach the whole subtree, while the
 * private playSelf and stopSelf change one system. Stopping ends emission only, so live particles
 * finish their lives and the system counts as alive until the last is gone.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

namespace platform {

RAGTAP_COMPONENT(ParticleSystem, r) {
    r.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake() {
    Renderer::Ensure(gameObject()->engine());
    // Mixes the instance id with the engine's seed, so different systems get different sequences
    // while the same id and seed repeat the same one.
    rng_.seed(static_cast<unsigned>(GetInstanceID() * 2654435761u + gameObject()->engine().config().seed));
    if (stopAction != "None" && stopAction != "Disable" && stopAction != "Destroy")
        Log::Error(name() + ": ParticleSystem stopAction \"" + stopAction + "\" is not None, Disable or Destroy");
}

void ParticleSystem::OnEnable() {
    Renderer::Ensure(gameObject()->engine()).Join(*this);
    // OnDisable leaves playing_ set, so a system disabled in mid-cycle resumes where it was
    // instead of restarting with a fresh burst.
    if (playOnAwake && !playing_) playSelf();
}

void ParticleSystem::OnDisable() {
    if (auto* r = gameObject()->engine().system<Renderer>()) r->Leave(*this);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::playSelf() {
    playing_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    emit(burstCount);
    // Set here so that a system that ends without emitting a single particle still runs its stop
    // action.
    wasAlive_ = true;
}

void ParticleSystem::stopSelf() { playing_ = false; }

void ParticleSystem::Play() {
    // Systems already playing are skipped, so calling Play again neither restarts their cycle nor
    // repeats their burst.
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>())
        if (!p->playing_) p->playSelf();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>()) p->stopSelf();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::emit(int n) {
    if (n <= 0) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Position and direction are fixed at birth, so moving the object later does not drag live
    // particles along.
    Vector3 origin = transform().position();
    Quaternion rot = transform().rotation();
    float maxTilt = std::clamp(coneAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
    // Particles over the limit are dropped, not postponed.
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // Uniform over the spherical cap around +z.
        float cosTilt = 1.0f - unit(rng_) * (1.0f - std::cos(maxTilt));
        // Picking the cosine evenly, not the angle, gives equal areas of the cap equal chances.
        // The max keeps rounding from putting a negative under the root.
        float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
        float turn = unit(rng_) * 2.0f * Mathf::PI;
        Vector3 dir(sinTilt * std::cos(turn), sinTilt * std::sin(turn), cosTilt);
        Particle p;
        p.position = origin;
        p.velocity = rot * dir * startSpeed;
        // The floor keeps age / lifetime in Simulate from dividing by zero.
        p.lifetime = std::max(0.0001f, startLifetime);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (playing_) {
        cycleTime_ += dt;
        emitDebt_ += rateOverTime * dt;
        // Carries the fraction over to the next step. At 10 per second and dt 0.25 the debt is
        // 2.5, so 2 are emitted and 0.5 stays; the next step reaches 3.0 and emits 3.
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        emit(n);
        if (cycleTime_ >= duration) {
            if (loop && duration > 0) {
                // Keeps the overshoot so cycles do not drift: with duration 1, a time of 1.2
                // becomes 0.2. The duration > 0 test above keeps the divisor from being zero.
                cycleTime_ = std::fmod(cycleTime_, duration);
                emit(burstCount);
            } else {
                stopSelf();
            }
        }
    }
    Vector3 gravity = Vector3(0, -9.81f, 0) * gravityModifier;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.color = Color::Lerp(startColor, endColor, p.age / p.lifetime);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    bool alive = isAlive();
    // Fires on the change from alive to dead, so the action runs once per play and not on each
    // idle frame.
    if (wasAlive_ && !alive) {
        if (stopAction == "Destroy") Engine::current().Destroy(gameObject());
        else if (stopAction == "Disable") gameObject()->SetActive(false);
    }
    wasAlive_ = alive;
}

}  // namespace platform
