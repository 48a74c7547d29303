/*
 * Builds tweens from a getter, a setter and an end value, and registers them with the current
 * engine's TweenSystem. The factories end in Start, mostly through the typed To functions, which
 * wrap the two functions in a ValueDriver. Those for a component also call SetTarget, so the tween
 * ends with the component and can be found by Kill. The getter supplies the start value when the
 * tween begins, after any delay, not when the factory is called.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/TweenSystem.h"

namespace platform {

namespace {

// The end value is stored now, while get is kept for the driver's Begin.
template <class T>
TweenPtr startValue(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return Tweens::Start(duration, std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), end));
}

// Euler angles interpolated as numbers, so turns beyond 360 degrees survive.
TweenPtr eulerBeyond360(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return startValue<Vector3>(std::move(get), std::move(set), end, duration);
}

}  // namespace

TweenPtr Tweens::Start(float duration, std::unique_ptr<TweenDriver> driver) {
    auto t = std::make_shared<Tween>(duration, std::move(driver));
    TweenSystem::Of(Engine::current()).Add(t);
    // This runs before the caller can chain any setting, so a zero-length tween writes its end
    // value with the default ease and no delay. It stays registered, and the next Update that gets
    // past its delay calls the callbacks chained afterwards.
    if (t->duration() <= 0) t->ApplyNow();
    return t;
}

// The To functions set no target. A caller whose functions capture an object should chain
// SetTarget, or the tween keeps calling them after that object is gone.
TweenPtr Tweens::ToFloat(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return startValue<float>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::ToVector2(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    return startValue<Vector2>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::ToVector3(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return startValue<Vector3>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::ToColor(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return startValue<Color>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::ToQuaternion(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion end,
                              float duration) {
    return startValue<Quaternion>(std::move(get), std::move(set), end, duration);
}

// Only alpha is interpolated. Each step reads the colour again and replaces a, so changes made to
// red, green or blue while the tween runs are kept.
TweenPtr Tweens::ToAlpha(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration) {
    return ToFloat([get] { return get().a; },
                   [get, set](float a) {
                       Color c = get();
                       c.a = a;
                       set(c);
                   },
                   alpha, duration);
}

// The lambdas hold the raw pointer and dereference it, so t must not be null. SetTarget makes
// Advance stop before it calls them on a destroyed transform.
TweenPtr Tweens::LocalMove(Transform* t, Vector3 to, float d) {
    return ToVector3([t] { return t->localPosition(); }, [t](Vector3 v) { t->set_localPosition(v); }, to, d)->SetTarget(t);
}

namespace {
// Reads the whole position again for each write and changes one component, so tweens on different
// axes can run together: an x tween leaves the y that another tween has just written.
TweenPtr localAxis(Transform* t, int axis, float to, float d) {
    return Tweens::ToFloat([t, axis] { return t->localPosition()[axis]; },
                           [t, axis](float v) {
                               Vector3 p = t->localPosition();
                               p[axis] = v;
                               t->set_localPosition(p);
                           },
                           to, d)
        ->SetTarget(t);
}
// Same read, change and write as localAxis, so separate scale axes can also be tweened side by
// side.
TweenPtr scaleAxis(Transform* t, int axis, float to, float d) {
    return Tweens::ToFloat([t, axis] { return t->localScale()[axis]; },
                           [t, axis](float v) {
                               Vector3 s = t->localScale();
                               s[axis] = v;
                               t->set_localScale(s);
                           },
                           to, d)
        ->SetTarget(t);
}
}  // namespace

TweenPtr Tweens::LocalMoveX(Transform* t, float x, float d) { return localAxis(t, 0, x, d); }
TweenPtr Tweens::LocalMoveY(Transform* t, float y, float d) { return localAxis(t, 1, y, d); }
TweenPtr Tweens::LocalMoveZ(Transform* t, float z, float d) { return localAxis(t, 2, z, d); }

TweenPtr Tweens::Move(Transform* t, Vector3 to, float d) {
    return ToVector3([t] { return t->position(); }, [t](Vector3 v) { t->set_position(v); }, to, d)->SetTarget(t);
}

// Quaternion values go through SlerpUnclamped, so an overshooting ease turns past the target and
// comes back.
TweenPtr Tweens::LocalRotateQuaternion(Transform* t, Quaternion to, float d) {
    return ToQuaternion([t] { return t->localRotation(); }, [t](Quaternion q) { t->set_localRotation(q); }, to, d)
        ->SetTarget(t);
}

// Fast turns the angles into an orientation first, which loses whole turns: from zero, (0, 720, 0)
// is no movement at all. The other mode interpolates the numbers, so halfway through the same
// tween y is 360.
TweenPtr Tweens::LocalRotate(Transform* t, Vector3 euler, float d, RotateMode mode) {
    if (mode == RotateMode::Fast) return LocalRotateQuaternion(t, Quaternion::Euler(euler), d);
    return eulerBeyond360([t] { return t->localEulerAngles(); }, [t](Vector3 e) { t->set_localEulerAngles(e); }, euler, d)
        ->SetTarget(t);
}

TweenPtr Tweens::RotateQuaternion(Transform* t, Quaternion to, float d) {
    return ToQuaternion([t] { return t->rotation(); }, [t](Quaternion q) { t->set_rotation(q); }, to, d)->SetTarget(t);
}

// Makes the same choice as LocalRotate, but reads and writes rotation() and eulerAngles() instead
// of the local values.
TweenPtr Tweens::Rotate(Transform* t, Vector3 euler, float d, RotateMode mode) {
    if (mode == RotateMode::Fast) return RotateQuaternion(t, Quaternion::Euler(euler), d);
    return eulerBeyond360([t] { return t->eulerAngles(); }, [t](Vector3 e) { t->set_eulerAngles(e); }, euler, d)
        ->SetTarget(t);
}

TweenPtr Tweens::Scale(Transform* t, Vector3 to, float d) {
    return ToVector3([t] { return t->localScale(); }, [t](Vector3 v) { t->set_localScale(v); }, to, d)->SetTarget(t);
}
TweenPtr Tweens::Scale(Transform* t, float uniform, float d) { return Scale(t, Vector3(uniform, uniform, uniform), d); }
TweenPtr Tweens::ScaleX(Transform* t, float x, float d) { return scaleAxis(t, 0, x, d); }
TweenPtr Tweens::ScaleY(Transform* t, float y, float d) { return scaleAxis(t, 1, y, d); }
TweenPtr Tweens::ScaleZ(Transform* t, float z, float d) { return scaleAxis(t, 2, z, d); }

// No target is set, so Kill(target) cannot find this tween, though KillAll can. By default it runs
// on the game time it is changing: towards 0 it slows itself down, and starting from 0 it needs
// SetUpdate(true) to move.
TweenPtr Tweens::TimeScale(float to, float d) {
    return ToFloat([] { return Engine::current().timeScale(); }, [](float v) { Engine::current().set_timeScale(v); }, to, d);
}

// position() is read only when the tween begins; later values come from the stored start and end,
// so outside movement of the body does not change the path.
TweenPtr Tweens::MovePosition(Rigidbody* b, Vector3 to, float d) {
    return ToVector3([b] { return b->position(); }, [b](Vector3 v) { b->MovePosition(v); }, to, d)->SetTarget(b);
}

// Writes only color.a, leaving the other channels to whoever sets them.
TweenPtr Tweens::Fade(Graphic* g, float alpha, float d) {
    return ToFloat([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, d)->SetTarget(g);
}

// Writes all four channels, alpha included. If a Fade runs on the same graphic, the tween started
// later writes last in each frame and decides the alpha.
TweenPtr Tweens::ColorTo(Graphic* g, Color to, float d) {
    return ToColor([g] { return g->color; }, [g](Color c) { g->color = c; }, to, d)->SetTarget(g);
}

TweenPtr Tweens::Fade(CanvasGroup* group, float alpha, float d) {
    return ToFloat([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, d)->SetTarget(group);
}

// The value is not clamped here, so a Back or Elastic ease can pass numbers outside the start and
// end to set_fillAmount.
TweenPtr Tweens::FillAmount(Image* image, float to, float d) {
    return ToFloat([image] { return image->get_fillAmount(); }, [image](float v) { image->set_fillAmount(v); }, to, d)
        ->SetTarget(image);
}

TweenPtr Tweens::AnchorPos(RectTransform* r, Vector2 to, float d) {
    return ToVector2([r] { return r->get_anchoredPosition(); }, [r](Vector2 v) { r->set_anchoredPosition(v); }, to, d)
        ->SetTarget(r);
}

// Keeps the current x by reading the position again before each write, as localAxis does.
TweenPtr Tweens::AnchorPosY(RectTransform* r, float y, float d) {
    return ToFloat([r] { return r->get_anchoredPosition().y; },
                   [r](float v) {
                       Vector2 p = r->get_anchoredPosition();
                       p.y = v;
                       r->set_anchoredPosition(p);
                   },
                   y, d)
        ->SetTarget(r);
}

// The target must be the pointer the tween was made with: a tween on a Transform is not found
// through the Rigidbody beside it. Completion callbacks run only when complete is true.
int Tweens::Kill(const Object* target, bool complete) { return TweenSystem::Of(Engine::current()).Kill(target, complete); }
int Tweens::Complete(const Object* target) { return TweenSystem::Of(Engine::current()).Complete(target); }
// Uses the default complete = false, so tweens stop where they are and no completion callback
// runs.
int Tweens::KillAll() { return TweenSystem::Of(Engine::current()).KillAll(); }

}  // namespace platform
