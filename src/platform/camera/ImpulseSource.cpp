/*
 * Packs a source's settings into a CameraImpulse and hands it to the engine's CameraBrain. The
 * Generate methods all end in GenerateImpulseAt, which reads duration, frequency and radius at the
 * moment of the call.
 */
#include "platform/camera/ImpulseSource.h"

#include "platform/camera/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

RAGTAP_COMPONENT(ImpulseSource, r) {
    r.Field("defaultVelocity", &ImpulseSource::defaultVelocity);
    r.Field("duration", &ImpulseSource::duration);
    r.Field("frequency", &ImpulseSource::frequency);
    r.Field("radius", &ImpulseSource::radius);
    r.Field("ignoreTimeScale", &ImpulseSource::ignoreTimeScale);
    r.Method("GenerateImpulse", &ImpulseSource::GenerateImpulse);
    r.Method("GenerateImpulseWithForce", &ImpulseSource::GenerateImpulseWithForce);
}

void ImpulseSource::GenerateImpulseWithVelocity(Vector3 velocity) { GenerateImpulseAt(transform().position(), velocity); }

void ImpulseSource::GenerateImpulseAt(Vector3 position, Vector3 velocity) {
    Engine& e = gameObject()->engine();
    CameraImpulse imp;
    imp.velocity = velocity;
    imp.origin = position;
    imp.realTime = ignoreTimeScale;
    // The start must come from the clock that realTime names. Game time and unscaled time part
    // once the time scale is not 1, so mixing them would misplace the shake.
    imp.startTime = ignoreTimeScale ? e.unscaledTime() : e.time();
    imp.duration = duration;
    imp.frequency = frequency;
    imp.radius = radius;
    // The noise is the source's own (no random draws, so shakes never shift the game's sequence):
    // one source's shakes differ only in size.
    imp.seed = 7.31f * static_cast<float>(GetInstanceID() % 1000);
    // The brain is made here if there is none yet, so a shake needs no virtual camera enabled
    // beforehand.
    e.GetOrAddSystem<CameraBrain>().AddImpulse(imp);
}

}  // namespace platform
