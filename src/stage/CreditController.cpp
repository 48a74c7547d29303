/*
 * Rewrites the credits text once at Start: it splits the text into lines, drops the blank ones and
 * colours each name whose stored defeat count is at least 1.
 */
#include "stage/CreditController.h"

#include <sstream>

#include "platform/prefs/Prefs.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(CreditController, r) { CreditController::Reflect(r); }

void CreditController::Reflect(Reflector<CreditController>& r) { r.Field("uiText", &CreditController::uiText); }

namespace {
std::string Trimmed(const std::string& s) {
    const char* space = " \t\r\n\v\f";
    const size_t b = s.find_first_not_of(space);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(space) - b + 1);
}
}  // namespace

void CreditController::Start() {
    if (!uiText) return;
    std::stringstream in(uiText->text);
    std::string out;
    bool first = true;
    for (std::string line; std::getline(in, line, '\n');) {
        // The trimmed name completes the "kill" key under which EnemyNameController counts; a
        // leftover carriage return would miss the tally.
        const std::string name = Trimmed(line);
        if (name.empty()) continue;
        if (!first) out += "\n";
        first = false;
        out += PlayerPrefs::GetInt("kill" + name, 0) >= 1 ? "<color=white>" + name + "</color>" : name;
    }
    // Needed for the colour tags to be rendered as colour instead of being shown as text.
    uiText->richText = true;
    uiText->text = out;
}

}  // namespace game
