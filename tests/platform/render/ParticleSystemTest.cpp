// Particle systems: play, stop, is-playing, and the stop actions.
#include "RenderFixture.h"

using namespace platform;

namespace {

class RenderParticles : public rendertest::RenderFixture {
protected:
    // The settings go in before Awaken, because the system starts playing on awake and must
    // already have its burst, rate and stop action by then.
    ParticleSystem* Effect(const std::string& stopAction, bool loop = false) {
        GameObject* g = engine.CreateGameObject("HitEffect", nullptr, true);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->duration = 0.5f;
        ps->startLifetime = 0.25f;
        ps->burstCount = 8;
        ps->rateOverTime = 20;
        ps->loop = loop;
        ps->stopAction = stopAction;
        engine.Awaken(g);
        return ps;
    }
    // Returns the number of the first frame, counted from 1, after which the reference reads as
    // empty, or -1 if the object outlives the limit.
    int FramesUntilGone(const Ref<GameObject>& g, int limit) {
        for (int i = 1; i <= limit; ++i) {
            engine.RunFrame();
            if (!g) return i;
        }
        return -1;
    }
};

TEST_F(RenderParticles, DestroyActionRemovesTheObjectOnceTheLastParticleDied) {
    ParticleSystem* ps = Effect("Destroy");
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    EXPECT_EQ(ps->particleCount(), 8);
    Ref<GameObject> g(ps->gameObject());
    // 0.5 s of emission plus 0.25 s of the last particles' life, at 60 frames a second.
    int frames = FramesUntilGone(g, 120);
    // 0.75 s is 45 frames at 60 a second; the range leaves a few frames for rounding and for the
    // removal itself.
    EXPECT_GE(frames, 44);
    EXPECT_LE(frames, 48);
}

TEST_F(RenderParticles, StopEndsEmissionAndIsPlaying) {
    ParticleSystem* ps = Effect("None", true);
    // Five frames are about 0.08 s, less than the 0.25 s lifetime, so the burst is still alive
    // when Stop ends the emission.
    engine.RunFrames(5);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    int left = ps->particleCount();
    EXPECT_GT(left, 0);
    // Half a second is twice a particle's lifetime, so those left over from before Stop have died.
    engine.RunFrames(30);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->gameObject()->activeSelf());  // "None" leaves the object alone
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 8);
}

TEST_F(RenderParticles, LoopingSystemsNeverRemoveThemselves) {
    ParticleSystem* ps = Effect("Destroy", true);
    Ref<GameObject> g(ps->gameObject());
    // 180 frames are 3 s, six times the duration of 0.5 s.
    EXPECT_EQ(FramesUntilGone(g, 180), -1);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(RenderParticles, DisableActionDeactivatesAndPlayReachesChildren) {
    ParticleSystem* parent = Effect("Disable");
    GameObject* child = engine.CreateGameObject("Sparks", &parent->transform(), true);
    auto* sparks = child->AddComponent<ParticleSystem>();
    // With no play on awake, the parent's Play is what starts the child here.
    sparks->playOnAwake = false;
    engine.Awaken(child);
    EXPECT_FALSE(sparks->isPlaying());
    parent->Stop();
    parent->Play();
    EXPECT_TRUE(sparks->isPlaying());
    // One second outlasts the parent's 0.75 s of emission and particle life.
    engine.RunFrames(60);
    EXPECT_FALSE(parent->gameObject()->activeSelf());
}

}  // namespace
