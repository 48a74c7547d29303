/*
 * Fills one text line at Start, and again when the registered StartDisp is called, from either the
 * application version or a string saved in the preferences.
 */
#include "debug/DebugTestText.h"

#include "platform/prefs/Prefs.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(DebugTestText, r) {
    r.Field("isVersion", &DebugTestText::isVersion);
    r.Field("versionText", &DebugTestText::versionText);
    r.Field("ContentsText", &DebugTestText::ContentsText);
    r.Field("testNum", &DebugTestText::testNum);
    r.Method("StartDisp", &DebugTestText::StartDisp);
}

void DebugTestText::Start() { StartDisp(); }

void DebugTestText::StartDisp() {
    // Only the chosen field has to be linked. With any isVersion but 1 the saved string is used:
    // testNum 3 reads the key "test3".
    Ref<Text>& line = isVersion == 1 ? versionText : ContentsText;
    if (!line) {
        Log::Warning(Format("DebugTestText on \"{0}\": no {1} linked; nothing shown", name(),
                            isVersion == 1 ? "versionText" : "ContentsText"));
        return;
    }
    if (isVersion == 1)
        line->text = "Ver" + Application::version();
    else
        line->text = PlayerPrefs::GetString("test" + std::to_string(testNum), "");
}

}  // namespace game
