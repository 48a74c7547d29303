/*
 * Runs the heart display, the attack view of the camera and the attack effect. Start looks up the
 * managers and decides from the level and the "EnemyAttack" preference whether the hearts show.
 * FixedUpdate finds the camera and eases it by fovBuffer, which the effect methods set. HitDamage
 * counts the hits in attackCount and hands one heart at a time to LoseHeart; the third hit also
 * tilts the camera, drops the outlines and ends in the game over.
 */
#include "enemy/behaviour/AttackManager.h"

#include "platform/camera/ImpulseSource.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "services/AnalyticsManager.h"
#include "settings/SoundManager.h"
#include "stage/StageManager.h"

namespace game {

using namespace platform;

namespace {
constexpr int kHeartsFromLevel = 4;
constexpr float kHeartAlpha = 0.8f;
constexpr float kFadeIn = 0.02f;
constexpr float kHideSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kFallDelay = 0.5f;
constexpr float kFallSeconds = 0.9f;

// Gives null when the object or the component is missing, so callers test the result before use.
template <class T> T* FindOn(Engine& engine, const char* objectName) {
    GameObject* go = engine.Find(objectName);
    return go ? go->GetComponent<T>() : nullptr;
}

void SetActive(Image* image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}

void Fade(Image* image, float alpha, float seconds) {
    if (image) Tweens::Fade(image, alpha, seconds)->SetUpdate(true);
}
}  // namespace

RAGTAP_COMPONENT(AttackManager, r) {
    using A = AttackManager;
    r.Field("attackAnims", &A::attackAnims).Field("attackEffectPrefab", &A::attackEffectPrefab);
    r.Field("attackCount", &A::attackCount);
    r.Field("hart1", &A::hart1).Field("hart2", &A::hart2).Field("hart3", &A::hart3);
    r.Field("hart1Outline", &A::hart1Outline).Field("hart2Outline", &A::hart2Outline).Field("hart3Outline", &A::hart3Outline);
    r.Field("effect", &A::effect).Field("fovBuffer", &A::fovBuffer).Field("vc", &A::vc);
    r.Field("attackHideBuffer", &A::attackHideBuffer).Field("dire", &A::dire);
    r.Field("analyticsManager", &A::analyticsManager).Field("stageManager", &A::stageManager);
    r.Field("soundManager", &A::soundManager).Field("originalX", &A::originalX).Field("EnemyAttack", &A::EnemyAttack);
    r.Method("StopEffect", &A::StopEffect);
    r.Method("PlayEffect", &A::PlayEffect);
    r.Method("HitDamage", &A::HitDamage);
    r.Method("HideHarts", &A::HideHarts);
}

// Rebuilt from the links on each call, in the order that HitDamage's index relies on. Entries can
// be null, which SetActive and Fade skip.
std::vector<Image*> AttackManager::Hearts() const { return {hart1.get(), hart2.get(), hart3.get()}; }
std::vector<Image*> AttackManager::Outlines() const { return {hart1Outline.get(), hart2Outline.get(), hart3Outline.get()}; }

// ---------------------------------------------------------------- lifecycle

void AttackManager::Start() {
    Engine& engine = gameObject()->engine();
    soundManager = FindOn<SoundManager>(engine, "SoundManager");
    // The hearts are made invisible first, so the early return below leaves them hidden at levels
    // 1 to 3.
    for (Image* heart : Hearts()) Fade(heart, 0, 0);
    for (Image* outline : Outlines()) SetActive(outline, false);
    analyticsManager = FindOn<AnalyticsManager>(engine, "AnalyticsManager");
    stageManager = FindOn<StageManager>(engine, "StageManager");
    if (PlayerPrefs::GetInt("totalLevel", 1) < kHeartsFromLevel) return;
    for (Image* heart : Hearts()) Fade(heart, kHeartAlpha, kFadeIn);
    // The outlines were switched off above, so this prepares only their alpha; HitDamage switches
    // them on.
    for (Image* outline : Outlines()) Fade(outline, 1, kFadeIn);
    EnemyAttack = PlayerPrefs::GetString("EnemyAttack");
    if (EnemyAttack == "Off") {
        for (Image* outline : Outlines()) SetActive(outline, false);
        for (Image* heart : Hearts()) SetActive(heart, false);
    }
}

void AttackManager::FixedUpdate() {
    // "Off" stops the camera easing as well as the hearts.
    if (EnemyAttack == "Off") return;
    if (stageManager && stageManager->isClear == 1) HideHarts();
    if (!vc) FindVirtualCamera();
    if (vc) EaseFollowOffset();
}

void AttackManager::FindVirtualCamera() {
    GameObject* tagged = gameObject()->engine().FindWithTag("VC");
    vc = tagged ? tagged->GetComponent<VirtualCamera>() : nullptr;
    if (!vc) {
        // The search is repeated on each physics step until a camera turns up; the flag keeps the
        // log to a single warning.
        if (!warnedCamera_) Log::Warning("No virtual camera tagged \"VC\": the follow offset is not eased");
        warnedCamera_ = true;
        framing = nullptr;
        return;
    }
    framing = vc->GetBody();
    // The offset found here is the rest value that EaseFollowOffset returns to. Reading it again
    // during an attack would store a shifted value as the rest position.
    originalX = framing->followOffset.x;
}

void AttackManager::EaseFollowOffset() {
    Vector3& offset = vc->GetBody()->followOffset;
    // The attack view closes 5% of the remaining distance on each step: z at -0.3 goes to -0.2925
    // on its way to -0.15. The sign of dire picks the side to which x shifts.
    if (fovBuffer == 1) {
        offset.x += (static_cast<float>(dire) * -0.015f - offset.x) * 0.05f;
        offset.z += (-0.15f - offset.z) * 0.05f;
    } else if (fovBuffer == 0 || fovBuffer == -1) {
        // Both 0 and -1 mean the normal view. It closes 30% of the distance a step, so the way
        // back is quicker than the way in; other values leave the offset alone.
        offset.x += (originalX - offset.x) * 0.3f;
        offset.z += (-0.3f - offset.z) * 0.3f;
    }
}

// ---------------------------------------------------------------- effect

void AttackManager::GenerateEffect(GameObject* parentObject, Vector3 offPosision) {
    // Set before the checks, so the camera moves to the attack view even when no effect can be
    // created.
    fovBuffer = 1;
    if (!attackEffectPrefab || !parentObject) {
        Log::Warning("GenerateEffect: no attack effect template or no parent; nothing is shown");
        return;
    }
    effect = gameObject()->engine().Instantiate(*attackEffectPrefab, parentObject->transform().position(),
                                                Quaternion::Identity());
    if (!effect) return;
    effect->transform().SetParent(&parentObject->transform(), true);
    // Set after SetParent, because a local position counts from the parent the object has at that
    // moment.
    effect->transform().set_localPosition(offPosision);
}

void AttackManager::PlayEffect() {
    ParticleSystem* ps = effect ? effect->GetComponent<ParticleSystem>() : nullptr;
    if (!ps) {
        Log::Warning("PlayEffect: no attack effect to play");
        return;
    }
    // An effect that is already playing runs on undisturbed, and fovBuffer is left as it is.
    if (!ps->isPlaying()) {
        ps->Play();
        fovBuffer = 1;
    }
}

void AttackManager::StopEffect() {
    if (!effect) return;
    // The effect object is kept, so PlayEffect can start it again.
    if (auto* ps = effect->GetComponent<ParticleSystem>()) ps->Stop();
    fovBuffer = 0;
}

// ---------------------------------------------------------------- hearts

void AttackManager::HideHarts() {
    for (Image* heart : Hearts()) Fade(heart, 0, kHideSeconds);
    for (Image* outline : Outlines())
        if (outline)
            Tweens::Fade(outline, 0, kHideSeconds)->SetUpdate(true)->OnComplete([ref = Ref<Image>(outline)] {
                // The image may be gone by the time the fade ends, so the reference is tested
                // again.
                if (ref) ref->gameObject()->SetActive(false);
            });
}

void AttackManager::HitDamage() {
    if (soundManager) {
        soundManager->BodyHitSound();
    } else if (!warnedSound_) {
        Log::Warning("No \"SoundManager\" in the scene: the heart loss is silent");
        warnedSound_ = true;
    }
    if (analyticsManager) analyticsManager->EnemyAttack("", stageManager ? stageManager->enemyNum : 0);
    attackHideBuffer = 1;
    // Hearts can be at alpha 0 here, below level 4 or after HideHarts, so each hit shows them
    // again. A heart already lost stays away, since Fade does not activate objects.
    for (Image* heart : Hearts()) Fade(heart, kHeartAlpha, kFadeIn);
    for (Image* outline : Outlines()) {
        SetActive(outline, true);
        Fade(outline, 0.4f, kFadeIn);
    }
    auto* shake = GetComponent<ImpulseSource>();
    if (shake) shake->GenerateImpulse();
    // n counts the hits before this one and so indexes the outline of the heart now being lost: on
    // the first hit n is 0 and picks hart1Outline, while attackCount becomes 1. The test n <= 2
    // keeps a fourth hit from reading past the three entries.
    const int n = attackCount;
    attackCount = n + 1;
    if (n <= 2) SetActive(Outlines()[static_cast<size_t>(n)], true);
    if (attackCount == 1) LoseHeart(hart1.get(), false);
    if (attackCount == 2) LoseHeart(hart2.get(), false);
    // Only the third hit goes on. Later hits have a count above 3, so they start no second game
    // over.
    if (attackCount != 3) return;
    if (shake) {
        shake->GenerateImpulse();
        shake->GenerateImpulse();
    }
    GameOverCamera();
    LoseHeart(hart3.get(), true);
    // The outlines wait 0.5 s before they fall, so the last heart has finished its 0.3 s shrink by
    // then.
    for (Image* outline : {hart3Outline.get(), hart2Outline.get(), hart1Outline.get()}) HeartFall(outline);
}

void AttackManager::LoseHeart(Image* heart, bool last) {
    // The callback holds the engine and a Ref instead of this component, and looks the stage
    // manager up afresh, so it does not rely on the component outliving the tween.
    auto done = [ref = Ref<Image>(heart), last, &engine = gameObject()->engine()] {
        if (ref) ref->gameObject()->SetActive(false);
        if (!last) return;
        Log::Info("Game Over");
        if (StageManager* sm = FindOn<StageManager>(engine, "StageManager")) sm->GameOverScene();
    };
    if (!heart) {
        // Without the heart image the game over still comes when the shrink would have ended.
        Tweens::ToFloat([] { return 0.0f; }, [](float) {}, 1, kShrinkSeconds)->SetUpdate(true)->OnComplete(done);
        return;
    }
    Tweens::Scale(&heart->transform(), 0, kShrinkSeconds)->SetUpdate(true)->OnComplete(done);
}

void AttackManager::GameOverCamera() {
    VirtualCamera* camera = vc.get();
    if (!camera) return;
    // The targets are released first, so that following the player does not work against the two
    // tweens below.
    camera->follow = nullptr;
    camera->lookAt = nullptr;
    Transform& t = camera->transform();
    // With dire 1 the camera slides 0.2 to the negative x side and rolls to 10 degrees; -1 mirrors
    // both.
    const float d = static_cast<float>(dire);
    Tweens::LocalMoveX(&t, t.localPosition().x - d * 0.2f, 0.2f)->SetEase(Ease::OutQuad);
    Tweens::Rotate(&t, Vector3(0, 0, d * 10), 0.4f)->SetEase(Ease::OutQuad)->SetUpdate(true);
}

void AttackManager::HeartFall(Image* outline) {
    if (!outline) return;
    RectTransform* rt = &outline->rectTransform();
    // The random values and the start position are taken once, before the delay, so the whole path
    // of an outline is settled when this method returns.
    const float jumpHeight = Random::Float(50, 120);
    const float duration = kFallSeconds;
    const Vector2 startPos = rt->anchoredPosition;
    const Vector2 endPos(startPos.x + Random::Float(-50, 50), -1200);
    const float spin = Random::Float(-90, 90);
    Ref<RectTransform> rect(rt);
    Tweens::ToFloat([] { return 0.0f; }, [](float) {}, 1, kFallDelay)->SetUpdate(true)->OnComplete([=] {
        if (!rect) return;
        Tweens::ToFloat([] { return 0.0f; },
                        [=](float t) {
                            if (!rect) return;
                            const float x = startPos.x + Mathf::Clamp01(t) * (endPos.x - startPos.x);
                            const float rise = startPos.y + jumpHeight;
                            // The first half rises by jumpHeight, the second falls to endPos.y,
                            // and both meet at t = 0.5. From y 0 with a jump of 100, t = 0.25
                            // gives 25, 0.5 gives 100, 0.75 gives -225 and 1 gives -1200.
                            const float y = t < 0.5f ? startPos.y + jumpHeight * std::min(4 * t * t, 1.0f)
                                                     : rise + (endPos.y - startPos.y - jumpHeight) *
                                                                  std::min((2 * t - 1) * (2 * t - 1), 1.0f);
                            rect->anchoredPosition = Vector2(x, y);
                        },
                        1, duration)
            ->SetEase(Ease::Linear)
            ->SetUpdate(true);
        Tweens::LocalRotate(&rect->transform(), Vector3(0, 0, spin), duration, RotateMode::FastBeyond360)
            ->SetEase(Ease::InOutSine)
            ->SetUpdate(true);
    });
}

}  // namespace game
