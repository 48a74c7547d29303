/*
 * GenerateText projects a world point through the main camera and places a new word under
 * parentObject at that screen point. AmecomiText is read on each call and chooses between the
 * plain template, lifted a little above the hit, and the comic one, placed between the struck
 * enemy's head and the hit. For a comic word TurnBubble then copies deadNum into the word's
 * controller, so deadNum must hold the wanted number before the call.
 */
#include "enemy/behaviour/FlyTextGenerator.h"

#include "enemy/behaviour/FlyTextController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Render.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(FlyTextGenerator, r) {
    r.Field("playerController", &FlyTextGenerator::playerController)
        .Field("prefab", &FlyTextGenerator::prefab)
        .Field("prefab2", &FlyTextGenerator::prefab2)
        .Field("parentObject", &FlyTextGenerator::parentObject)
        .Field("AmecomiText", &FlyTextGenerator::AmecomiText)
        .Field("deadNum", &FlyTextGenerator::deadNum);
}

namespace {

// Pixels kept free at the left and right edges; the height is not clamped.
constexpr float kEdgeMargin = 200;
constexpr float kPlainLift = 20;
constexpr float kTowardsHit = 0.4f;
constexpr float kBubbleTilt = 20;

// Gives an empty string for a null component, so the log line can be built without a struck enemy.
std::string TextForm(const Component* c) { return c ? c->name() + " (" + c->typeName() + ")" : std::string(); }

}  // namespace

GameObject* FlyTextGenerator::GenerateText(Vector3 worldPos, RagController* rc) {
    AmecomiText = PlayerPrefs::GetString("AmecomiText");
    Camera* camera = Camera::main();
    if (!camera || !parentObject) {
        Log::Warning(std::string("FlyTextGenerator: no ") + (camera ? "parentObject canvas" : "main camera") +
                     " to place a word on; none made");
        return nullptr;
    }
    if (AmecomiText != "On") {
        GameObject* word = MakeWord(prefab);
        if (!word) return nullptr;
        const Vector3 s = camera->WorldToScreenPoint(worldPos);
        const float x = ClampX(s.x);
        // Depth is set to 0 because the z of a projected point is its distance from the camera,
        // which has no use on the canvas.
        word->transform().set_position(Vector3(x, s.y + kPlainLift, 0));
        Log::Info(Format("Generated at WorldPos: {0}, ClampedScreenPos: {1}, UIPos: {2}", worldPos, Vector3(x, s.y, s.z),
                         word->transform().position()));
        return word;
    }

    Log::Info("FlyTextGenerator: AmecomiText is On" + TextForm(rc));
    GameObject* word = MakeWord(prefab2);
    if (!word) return nullptr;
    Vector3 p = worldPos;
    // Without an enemy or a head, the word stays at the hit point itself.
    if (rc && rc->head) {
        Log::Info("FlyTextGenerator: rc.head is not null");
        const Vector3 head = rc->head->transform().position();
        // Goes 40 percent of the way from head to hit: a head at height 2 and a hit at height 1
        // give 1.6. Points that practically coincide use the head directly.
        p = Vector3::Distance(head, worldPos) <= 0.00001f ? head : head + (worldPos - head) * kTowardsHit;
    }
    const Vector3 s = camera->WorldToScreenPoint(p);
    const float x = ClampX(s.x);
    word->transform().set_position(Vector3(x, s.y, 0));
    // Passes the clamped x, so the bubble turns according to where the word really stands.
    TurnBubble(*word, x, s.y);
    Log::Info(Format("Generated at HeadPos: {0}, UIPos: {1}", Vector3(x, s.y, s.z), word->transform().position()));
    return word;
}

GameObject* FlyTextGenerator::MakeWord(const std::shared_ptr<Prefab>& word) {
    if (!word) {
        Log::Warning("FlyTextGenerator: no word template set; none made");
        return nullptr;
    }
    // Dereferences parentObject, which GenerateText has already checked.
    GameObject* made = Engine::current().Instantiate(*word, &parentObject->transform());
    // Its rectangle first takes the template's layout, so the placement that follows is the one that stays.
    if (auto* rect = made ? made->GetComponent<RectTransform>() : nullptr) rect->Sync();
    return made;
}

float FlyTextGenerator::ClampX(float screenX) {
    if (screenX < kEdgeMargin) return kEdgeMargin;
    // On a screen 1080 wide, x = 50 becomes 200 and x = 1000 becomes 880. The margins hold on
    // screens at least 400 wide.
    return std::min(screenX, static_cast<float>(Screen::width()) - kEdgeMargin);
}

// Hands the comic word its number and mirrors the bubble towards the screen's centre, tilting the
// word the same way.
void FlyTextGenerator::TurnBubble(GameObject& word, float x, float y) {
    GameObject* bubble = nullptr;
    word.transform().Walk([&](Transform& t) {
        GameObject& g = *t.gameObject();
        // Objects hidden by themselves or by a parent are passed over, so a hidden controller gets
        // no number and a hidden bubble is not turned.
        if (!g.activeInHierarchy()) return;
        if (g.name() == "FlyTexNew") {
            Log::Info("FlyTextGenerator: Found FlyTexNew");
            if (auto* controller = g.GetComponent<FlyTextController>()) controller->deadNum = deadNum;
        }
        // If several active objects bear this name, the last one visited is turned.
        if (g.name() == "BG") bubble = &g;
    });
    if (!bubble) return;
    const bool left = x < static_cast<float>(Screen::width()) / 2;
    const bool low = y < static_cast<float>(Screen::height()) / 2;
    // On a 1080 by 1920 screen, a word at (300, 500) is left and low, so the bubble is mirrored on
    // both axes and the word tilts by +20 degrees.
    bubble->transform().set_localScale(Vector3(left ? -1.0f : 1.0f, low ? -1.0f : 1.0f, 1));
    word.transform().Rotate(Vector3(0, 0, left ? kBubbleTilt : -kBubbleTilt));
}

}  // namespace game
