#pragma once
// Starting tweens. Each returns the running tween; transform kinds target their transform, so they
// end silently when it is destroyed. Values are read when the tween first updates.
#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tween.h"

namespace platform {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Rigidbody;
class Transform;

class Tweens {
public:
    // Any value through a getter and a setter.
    static TweenPtr ToFloat(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static TweenPtr ToVector2(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
    static TweenPtr ToVector3(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
    static TweenPtr ToColor(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    static TweenPtr ToQuaternion(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion end,
                                 float duration);
    // The alpha of a colour only, leaving red, green and blue to other writers.
    static TweenPtr ToAlpha(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration);

    // Transforms.
    static TweenPtr LocalMove(Transform* t, Vector3 to, float duration);
    static TweenPtr LocalMoveX(Transform* t, float x, float duration);
    static TweenPtr LocalMoveY(Transform* t, float y, float duration);
    static TweenPtr LocalMoveZ(Transform* t, float z, float duration);
    static TweenPtr Move(Transform* t, Vector3 worldTo, float duration);
    static TweenPtr LocalRotateQuaternion(Transform* t, Quaternion to, float duration);
    static TweenPtr LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenPtr RotateQuaternion(Transform* t, Quaternion worldTo, float duration);
    static TweenPtr Rotate(Transform* t, Vector3 worldEuler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenPtr Scale(Transform* t, Vector3 to, float duration);
    static TweenPtr Scale(Transform* t, float uniform, float duration);
    static TweenPtr ScaleX(Transform* t, float x, float duration);
    static TweenPtr ScaleY(Transform* t, float y, float duration);
    static TweenPtr ScaleZ(Transform* t, float z, float duration);

    // The engine's time scale (the caller sets the fixed step alongside in OnUpdate).
    static TweenPtr TimeScale(float to, float duration);

    // A rigid body's position, through MovePosition (takes effect at the next physics step).
    static TweenPtr MovePosition(Rigidbody* body, Vector3 to, float duration);

    // UI: a graphic's (image's, text's) alpha or colour, a group's alpha, an image's fill, a rect's
    // anchored position. A rect's rotation is its transform's: LocalRotate(&rect->transform(), ...).
    static TweenPtr Fade(Graphic* g, float alpha, float duration);
    static TweenPtr ColorTo(Graphic* g, Color to, float duration);
    static TweenPtr Fade(CanvasGroup* group, float alpha, float duration);
    static TweenPtr FillAmount(Image* image, float to, float duration);
    static TweenPtr AnchorPos(RectTransform* rect, Vector2 to, float duration);
    static TweenPtr AnchorPosY(RectTransform* rect, float y, float duration);

    // Every tween whose target is `target`.
    static int Kill(const Object* target, bool complete = false);
    static int Complete(const Object* target);
    static int KillAll();

    // Registers a tween with the current engine (zero-length tweens apply at once).
    static TweenPtr Start(float duration, std::unique_ptr<TweenDriver> driver);
};

}  // namespace platform
