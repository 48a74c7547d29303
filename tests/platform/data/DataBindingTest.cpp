// Bindings read from scene data call registered methods by name with their argument.
#include <gtest/gtest.h>

#include "DataFixture.h"

namespace datatest {

using DataBinding = DataFixture;

TEST_F(DataBinding, InvokesEachBoundMethodWithItsArgument) {
    WriteScene("S", R"json({"objects": [
      {"name": "StageManager", "components": [{"type": "DataTarget"}]},
      {"name": "Canvas", "children": [{"name": "Next", "components": [{"type": "DataButton", "fields": {"onClick": [
        {"target": "/StageManager", "component": "DataTarget", "method": "Next"},
        {"target": "/StageManager", "component": "DataTarget", "method": "Push", "arg": 3},
        {"target": "/StageManager", "component": "DataTarget", "method": "Scale", "arg": 2},
        {"target": "/StageManager", "component": "DataTarget", "method": "Say", "arg": "hi"},
        {"target": "/StageManager", "component": "DataTarget", "method": "Pick", "arg": ".."},
        {"target": "/StageManager", "component": "DataTarget", "method": "Pick", "arg": null}
      ]}}]}]}
    ]})json");
    engine->LoadSceneNow("S");
    auto* button = On<DataButton>("/Canvas/Next");
    ASSERT_EQ(button->onClick.size(), 6u);
    data::Binding::InvokeAll(button->onClick);
    EXPECT_EQ(callLog, (std::vector<std::string>{"Next", "Push 3", "Scale 2.000000", "Say hi", "Pick Canvas", "Pick null"}));

    // A destroyed argument or target reads as missing instead of dangling.
    callLog.clear();
    data::Binding pick = button->onClick[4];
    engine->DestroyImmediate(FindAny("/Canvas"));
    EXPECT_TRUE(pick.Invoke());
    EXPECT_EQ(callLog, (std::vector<std::string>{"Pick null"}));
    engine->DestroyImmediate(FindAny("/StageManager"));
    LogCapture log;
    EXPECT_FALSE(pick.Invoke());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the target is missing"));
}

TEST_F(DataBinding, CodeMadeBindingCallsThroughTheRegistry) {
    GameObject* go = engine->CreateGameObject("Manager");
    go->AddComponent<DataTarget>();
    GameObject* other = engine->CreateGameObject("Other");
    data::Binding b{go, "DataTarget", "Push", 7};
    EXPECT_TRUE(b.Invoke());
    data::Binding pick{go, "DataTarget", "Pick", other};
    engine->DestroyImmediate(other);
    EXPECT_TRUE(pick.Invoke());
    data::Binding wrong{go, "DataTarget", "Nope", {}};
    LogCapture log;
    EXPECT_FALSE(wrong.Invoke());
    EXPECT_EQ(callLog, (std::vector<std::string>{"Push 7", "Pick null"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no method \"Nope\""));
}

}  // namespace datatest
