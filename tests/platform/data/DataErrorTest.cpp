// Faulty scene and template files: each fault names the file and the JSON pointer, and a scene
// that fails to load leaves no object behind and runs no creation call.
#include <gtest/gtest.h>

#include <map>

#include "DataFixture.h"

namespace datatest {

using DataErrors = DataFixture;

namespace {

struct Case {
    const char* what;
    std::map<std::string, std::string> files;  // besides scenes/S.json
    std::string scene;
    std::vector<std::string> expected;  // fragments of the message
};

// One healthy root first, so a failure has something to clean up.
std::string sceneWith(const std::string& second) {
    return R"json({"objects": [{"name": "Fine", "components": [{"type": "DataProbe"}], "children": [{"name": "Kid"}]}, )json" +
           second + "]}";
}

const std::string probe = R"json({"name": "P", "components": [{"type": "DataProbe", "fields": )json";

}  // namespace

TEST_F(DataErrors, FaultsNameFileAndPointerAndLeaveNothing) {
    const std::string t = R"json({"objects": [{"name": "T", "components": [{"type": "Nope"}]}]})json";
    const std::vector<Case> cases = {
        {"unknown component type", {}, R"json({"name": "P", "components": [{"type": "Nope"}]})json",
         {"scenes/S.json: /objects/1/components/0/type: unknown component type \"Nope\""}},
        {"transform listed as a component", {}, R"json({"name": "P", "components": [{"type": "Transform"}]})json",
         {"/objects/1/components/0/type: the transform is set by"}},
        {"unknown field", {}, "", {"/objects/1/components/0/fields/cuont: DataProbe has no field \"cuont\""}},
        {"string for an int", {}, "", {"/objects/1/components/0/fields/count: expected an integer, got \"three\""}},
        {"fraction for an int", {}, "", {"/fields/count: expected an integer, got 2.5"}},
        {"bad list element", {}, "", {"/fields/list/1: expected an integer, got \"x\""}},
        {"unknown struct field", {}, "", {"/fields/points/0/y: unknown field \"y\""}},
        {"bad vector", {}, "", {"/fields/v3: expected [x, y, z], got [1,2]"}},
        {"bad colour", {}, "", {"/fields/color: expected a colour"}},
        {"bool from 2", {}, "", {"/fields/flag: expected true, false, 0 or 1, got 2"}},
        {"dangling absolute link", {}, "", {"/fields/other: no object at \"/Fine/Missing\" (\"Fine\" has no child \"Missing\")"}},
        {"dangling root link", {}, "", {"/fields/other: no object at \"/Nobody\""}},
        {"relative link above the roots", {}, "", {"/fields/other: no object at \"../..\" (it climbs above"}},
        {"component link to an object without it", {}, "", {"/fields/peer: no DataProbe on \"/Fine/Kid\""}},
        {"number for a link", {}, "", {"/fields/other: expected an object path or null, got 3"}},
        {"missing template instance", {}, R"json({"template": "stages/missing.json"})json",
         {"scenes/S.json: /objects/1/template: no template at \"stages/missing.json\""}},
        {"missing template in an asset list", {{"stages/a.json", R"json({"objects": [{"name": "A"}]})json"}}, "",
         {"scenes/S.json: /objects/1/components/0/fields/stages/1: no template at \"stages/missing.json\""}},
        {"missing text asset", {}, "", {"/fields/note: no file at \"notes/none.txt\""}},
        {"fault inside a template", {{"t.json", t}}, R"json({"template": "t.json"})json",
         {"t.json: /objects/0/components/0/type: unknown component type \"Nope\"", "(used at ", "scenes/S.json: /objects/1/template)"}},
        {"fault inside a template used by a field", {{"t.json", t}}, "",
         {"t.json: /objects/0/components/0/type", "scenes/S.json: /objects/1/components/0/fields/prefab)"}},
        {"template with two roots", {{"two.json", R"json({"objects": [{"name": "A"}, {"name": "B"}]})json"}},
         R"json({"template": "two.json"})json", {"two.json: /objects: a template holds exactly one root object, found 2"}},
        {"template nested in itself",
         {{"a.json", R"json({"objects": [{"name": "A", "children": [{"template": "b.json"}]}]})json"},
          {"b.json", R"json({"objects": [{"name": "B", "children": [{"template": "a.json"}]}]})json"}},
         R"json({"template": "a.json"})json", {"template includes itself", "a.json -> b.json -> a.json"}},
        {"unknown object key", {}, R"json({"name": "P", "postion": [0, 0, 0]})json", {"/objects/1/postion: unknown key \"postion\""}},
        {"unknown layer name", {}, R"json({"name": "P", "layer": "Nowhere"})json", {"/objects/1/layer: unknown layer \"Nowhere\""}},
        {"layer out of range", {}, R"json({"name": "P", "layer": 32})json", {"/objects/1/layer: layer 32 is not in 0..31"}},
        {"bad rotation", {}, R"json({"name": "P", "rotation": [1, 2]})json", {"/objects/1/rotation: expected Euler degrees"}},
        {"override of a missing child", {{"a.json", R"json({"objects": [{"name": "A"}]})json"}},
         R"json({"template": "a.json", "overrides": {"arm/hand": {"active": false}}})json",
         {"/objects/1/overrides/arm~1hand: no object \"arm/hand\" in the instance of \"a.json\""}},
        {"override of a missing component", {{"a.json", R"json({"objects": [{"name": "A"}]})json"}},
         R"json({"template": "a.json", "overrides": {".": {"components": {"DataProbe": {"count": 1}}}}})json",
         {"/objects/1/overrides/./components/DataProbe: no DataProbe on \"A\""}},
        {"override with a bad value",
         {{"a.json", R"json({"objects": [{"name": "A", "components": [{"type": "DataProbe"}]}]})json"}},
         R"json({"template": "a.json", "overrides": {"": {"components": {"DataProbe": {"count": "x"}}}}})json",
         {"scenes/S.json: /objects/1/overrides//components/DataProbe/count: expected an integer"}},
        {"binding to an unknown method", {}, R"json({"name": "P", "components": [{"type": "DataTarget"}, {"type": "DataButton", "fields": {"onClick": [{"target": ".", "component": "DataTarget", "method": "Nope"}]}}]})json",
         {"/objects/1/components/1/fields/onClick/0/method: DataTarget has no method \"Nope\""}},
        {"binding to a component the target lacks", {}, R"json({"name": "P", "components": [{"type": "DataButton", "fields": {"onClick": [{"target": ".", "component": "DataTarget", "method": "Next"}]}}]})json",
         {"/fields/onClick/0/component: no DataTarget on \"P\""}},
        {"binding argument of the wrong kind", {}, R"json({"name": "P", "components": [{"type": "DataTarget"}, {"type": "DataButton", "fields": {"onClick": [{"target": ".", "component": "DataTarget", "method": "Push", "arg": "x"}]}}]})json",
         {"/fields/onClick/0/arg: expected an integer, got \"x\""}},
        {"list element past the tenth", {}, R"json({"name": "P", "components": [{"type": "DataProbe", "fields": {"list": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "x"]}}]})json",
         {"scenes/S.json: /objects/1/components/0/fields/list/11: expected an integer"}},
        {"not JSON", {}, R"json({"name": )json", {"scenes/S.json: /name: not valid JSON at line 1, column 10"}},
        {"number no double holds", {}, R"json({"name": "P", "position": [0, 1e309, 0]})json",
         {"scenes/S.json: /objects/1/position/1: not valid JSON at line 1, column ", "number overflow"}},
        {"nesting past the limit", {}, R"json({"name": "P", "comment": )json" + std::string(300, '[') + std::string(300, ']') + "}",
         {"scenes/S.json: /objects/1/comment/0/0/", "nested deeper than 256 levels"}},
        {"number beyond a float", {}, "", {"/fields/speed: number 1e+39 out of range"}},
        {"vector element beyond a float", {}, "", {"/fields/v3/2: number -1e+39 out of range"}},
        {"integer beyond an int", {}, "", {"/fields/count: integer 4294967305 out of range"}},
        {"long text shown cut", {}, "", {"/fields/count: expected an integer, got \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""}},
        {"big list shown by its size", {}, "", {"/fields/v3: expected [x, y, z], got a list of 1000 values"}},
    };
    std::string thousandOnes = "1";
    for (int i = 1; i < 1000; ++i) thousandOnes += ",1";
    // Field faults on the probe of the second root, in the order of the cases above.
    const std::map<std::string, std::string> fieldFaults = {
        {"unknown field", R"json({"cuont": 1})json"},
        {"string for an int", R"json({"count": "three"})json"},
        {"fraction for an int", R"json({"count": 2.5})json"},
        {"bad list element", R"json({"list": [1, "x"]})json"},
        {"unknown struct field", R"json({"points": [{"y": 1}]})json"},
        {"bad vector", R"json({"v3": [1, 2]})json"},
        {"bad colour", R"json({"color": "#GG0000"})json"},
        {"bool from 2", R"json({"flag": 2})json"},
        {"dangling absolute link", R"json({"other": "/Fine/Missing"})json"},
        {"dangling root link", R"json({"other": "/Nobody"})json"},
        {"relative link above the roots", R"json({"other": "../.."})json"},
        {"component link to an object without it", R"json({"peer": "/Fine/Kid"})json"},
        {"number for a link", R"json({"other": 3})json"},
        {"missing template in an asset list", R"json({"stages": ["stages/a.json", "stages/missing.json"]})json"},
        {"missing text asset", R"json({"note": "notes/none.txt"})json"},
        {"fault inside a template used by a field", R"json({"prefab": "t.json"})json"},
        {"number beyond a float", R"json({"speed": 1e39})json"},
        {"vector element beyond a float", R"json({"v3": [0, 0, -1e39]})json"},
        {"integer beyond an int", R"json({"count": 4294967305})json"},
        {"long text shown cut", "{\"count\": \"" + std::string(100000, 'x') + "\"}"},
        {"big list shown by its size", "{\"v3\": [" + thousandOnes + "]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        for (auto& [path, text] : c.files) Write(path, text);
        std::string second = c.scene;
        if (second.empty()) second = probe + fieldFaults.at(c.what) + "}]}";
        std::string text = c.what == std::string("not JSON") ? c.scene : sceneWith(second);
        std::string error = LoadError(text);
        ASSERT_FALSE(error.empty());
        for (auto& fragment : c.expected) EXPECT_NE(error.find(fragment), std::string::npos) << error;
        EXPECT_EQ(engine->objectCount(), 0u) << error;
        EXPECT_TRUE(awakeLog.empty()) << error;
    }
}

TEST_F(DataErrors, MissingSceneAndFailedInstantiate) {
    std::string error = LoadError(R"json({"objects": []})json");
    EXPECT_EQ(error, "");
    try {
        engine->LoadSceneNow("Nope");
        ADD_FAILURE() << "loaded a scene with no file";
    } catch (const data::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("scenes/Nope.json: no scene \"Nope\""), std::string::npos) << e.what();
    }
    // A template whose link only works inside a parent fails at load, not at first use.
    Write("Up.json", R"json({"objects": [{"name": "Up", "components": [{"type": "DataProbe", "fields": {"other": ".."}}]}]})json");
    EXPECT_THROW(Assets::Load<Prefab>("Up.json"), data::DataError);
    EXPECT_EQ(engine->objectCount(), 0u);
}

}  // namespace datatest
