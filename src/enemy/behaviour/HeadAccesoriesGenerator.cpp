/*
 * Start makes the whole decision once: it either shows an accessory and returns, or falls through
 * and destroys the generator's object.
 */
#include "enemy/behaviour/HeadAccesoriesGenerator.h"

#include "platform/prefs/Prefs.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(HeadAccesoriesGenerator, r) {
    r.Field("accsesories", &HeadAccesoriesGenerator::accsesories);
    r.Field("rand", &HeadAccesoriesGenerator::rand);
    r.Field("CharaHead", &HeadAccesoriesGenerator::CharaHead);
    r.Field("isAcce", &HeadAccesoriesGenerator::isAcce);
}

void HeadAccesoriesGenerator::Start() {
    CharaHead = PlayerPrefs::GetString("CharaHead");
    if (CharaHead == "On") {
        isAcce = Random::Int(0, 3);
        if (isAcce == 2 || isAcce == 3) {
            // An empty list shows nothing, and the generator stays.
            if (accsesories.empty()) return;
            // Random::Int includes its upper end, hence the size minus one.
            rand = Random::Int(0, static_cast<int>(accsesories.size()) - 1);
            if (GameObject* chosen = accsesories[static_cast<size_t>(rand)].get()) {
                chosen->SetActive(true);
                // Moves the accessory up beside the generator, keeping its world pose, so it no
                // longer depends on the generator's object.
                chosen->transform().SetParent(transform().parent(), true);
            }
            return;
        }
    }
    Destroy(gameObject());
}

}  // namespace game
