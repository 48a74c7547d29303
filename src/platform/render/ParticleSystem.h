#pragma once
// CPU particles drawn as camera-facing discs. Emits `rateOverTime` per second plus `burstCount` at
// the start of each cycle of `duration` seconds (looping or once), in a cone along the forward.
// When it has stopped and its last particle has died, the stop action runs: "Destroy" removes the
// object, "Disable" deactivates it, "None" does nothing. Play and Stop act on child systems too.
#include <random>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    Color color = Color::White();
};

class ParticleSystem : public Component {
public:
    ~ParticleSystem() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = {1, 1, 1, 0};  // colour at the end of a particle's life
    float rateOverTime = 10.0f;
    int burstCount = 0;
    float coneAngle = 25.0f;        // half angle around the forward, degrees
    float gravityModifier = 0;
    int maxParticles = 1000;
    std::string stopAction = "None";  // "None", "Disable", "Destroy"

    void Play();
    void Stop();
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Steps the simulation by dt seconds (Update does this with the frame time).
    void Simulate(float dt);

private:
    void emit(int n);
    void playSelf();
    void stopSelf();
    std::vector<Particle> particles_;
    std::mt19937 rng_;
    bool playing_ = false;
    bool wasAlive_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
};

}  // namespace platform
