// Scene and template files becoming live objects: values, links, nested templates with overrides,
// creation order, instantiation and resources.
#include <gtest/gtest.h>

#include "DataFixture.h"

namespace datatest {

using DataScene = DataFixture;

TEST_F(DataScene, ObjectPropertiesAndEveryFieldKind) {
    Write("layers.json", R"json({"Player": 9})json");
    Write("notes/hello.txt", "hi there");
    data::Install(*engine, dir.string());  // again, now that there is a layer table
    WriteScene("Main", R"json({"objects": [
      {"name": "World", "tag": "Props", "layer": "Player", "position": [1, 2, 3],
       "rotation": [0, 90, 0], "scale": [2, 2, 2],
       "children": [
         {"name": "Probe", "layer": 8,
          "rotation": [0, 0, 0.7071068, 0.7071068],
          "components": [
            {"type": "DataProbe", "fields": {
              "count": 3.0, "big": 9000000000, "speed": 2, "precise": 0.25, "flag": 1, "text": "日本語",
              "v2": [1, 2], "v3": [1, 2, 3], "q": [0, 90, 0], "q4": [0, 0, 0, 2],
              "color": "#FF000080", "tint": [0.5, 0.25, 1], "mode": 2,
              "list": [4, 5, 6], "points": [{"x": 1, "label": "a"}, {"x": 2}], "point": {"label": "p"},
              "note": "notes/hello.txt", "prefab": null, "others": []}},
            {"type": "DataTarget", "enabled": false}
          ]},
         {"name": "Off", "active": false}
       ]}
    ]})json");
    engine->LoadSceneNow("Main");

    GameObject* world = FindAny("/World");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->tag(), "Props");
    EXPECT_EQ(world->layer(), 9);
    EXPECT_EQ(world->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(world->transform().localRotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(world->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(FindAny("/World/Off")->activeSelf());

    GameObject* probeObject = FindAny("/World/Probe");
    EXPECT_EQ(probeObject->tag(), "Untagged");
    EXPECT_EQ(probeObject->layer(), 8);
    EXPECT_EQ(probeObject->transform().localRotation(), Quaternion::Euler(0, 0, 90));
    EXPECT_FALSE(probeObject->GetComponent<DataTarget>()->enabled());

    auto* p = probeObject->GetComponent<DataProbe>();
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->big, 9000000000LL);
    EXPECT_FLOAT_EQ(p->speed, 2.0f);
    EXPECT_DOUBLE_EQ(p->precise, 0.25);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->text, "日本語");
    EXPECT_EQ(p->v2, Vector2(1, 2));
    EXPECT_EQ(p->v3, Vector3(1, 2, 3));
    EXPECT_EQ(p->q, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(p->q4, Quaternion::Identity());  // normalised
    EXPECT_EQ(p->color, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(p->tint, Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(p->mode, Mode::Third);
    EXPECT_EQ(p->list, (std::vector<int>{4, 5, 6}));
    ASSERT_EQ(p->points.size(), 2u);
    EXPECT_EQ(p->points[0].label, "a");
    EXPECT_EQ(p->points[1].x, 2);
    EXPECT_EQ(p->points[1].label, "");
    EXPECT_EQ(p->point.label, "p");
    ASSERT_NE(p->note, nullptr);
    EXPECT_EQ(p->note->text, "hi there");
    EXPECT_EQ(p->prefab, nullptr);
}

TEST_F(DataScene, LinksResolveByAbsoluteAndRelativePath) {
    WriteScene("S", R"json({"objects": [
      {"name": "Other", "components": [{"type": "DataProbe", "fields": {"count": 7}}]},
      {"name": "Root", "children": [
        {"name": "A", "components": [
          {"type": "DataTarget"},
          {"type": "DataProbe", "fields": {
            "other": "/Other", "peer": "B/C", "others": ["..", ".", "B", "../Twin/B", "/Root/Twin", null]}}
        ], "children": [
          {"name": "B", "children": [{"name": "C", "components": [
            {"type": "DataProbe", "fields": {"peer": "../..", "other": "/Root/A/B"}}]}]}
        ]},
        {"name": "Twin", "children": [{"name": "B"}]}
      ]}
    ]})json");
    engine->LoadSceneNow("S");
    auto* a = On<DataProbe>("/Root/A");
    auto* c = On<DataProbe>("/Root/A/B/C");
    EXPECT_EQ(a->other.get(), FindAny("/Other"));
    EXPECT_EQ(a->peer.get(), c);
    ASSERT_EQ(a->others.size(), 6u);
    EXPECT_EQ(a->others[0].get(), FindAny("/Root"));
    EXPECT_EQ(a->others[1].get(), FindAny("/Root/A"));
    EXPECT_EQ(a->others[2].get(), FindAny("/Root/A/B"));
    EXPECT_EQ(a->others[3].get(), FindAny("/Root/Twin/B"));  // same name, other branch
    EXPECT_EQ(a->others[4].get(), FindAny("/Root/Twin"));
    EXPECT_EQ(a->others[5].get(), nullptr);
    EXPECT_EQ(c->peer.get(), a);  // the probe, not the target that comes first on A
    EXPECT_EQ(c->other.get(), FindAny("/Root/A/B"));
}

// Enemy inside Stage inside the scene, each level overriding the one below it.
TEST_F(DataScene, NestedTemplateInstancesWithOverrides) {
    Write("enemies/Enemy.json", R"json({"objects": [
      {"name": "Enemy", "tag": "Enemy", "components": [
        {"type": "DataProbe", "fields": {"count": 1, "peer": "head", "other": "/Enemy/head", "text": "enemy"}}],
       "children": [{"name": "head", "components": [{"type": "DataProbe", "fields": {"count": 10}}]}]}
    ]})json");
    Write("stages/Stage.json", R"json({"objects": [
      {"name": "Stage", "children": [{"name": "Group", "children": [
        {"template": "enemies/Enemy.json", "name": "E1", "position": [1, 0, 0]},
        {"template": "enemies/Enemy.json", "name": "E2", "tag": "Boss", "layer": 8,
         "overrides": {
           "head": {"active": false, "components": {"DataProbe": {"count": 20}}},
           ".": {"components": {"DataProbe": {"count": 2}}}},
         "children": [{"name": "hat"}]}
      ]}]}
    ]})json");
    WriteScene("S", R"json({"objects": [
      {"template": "stages/Stage.json", "name": "Stage1", "position": [0, 5, 0],
       "overrides": {"Group/E1/head": {"name": "skull", "components": {"DataProbe": {"count": 30, "other": "/Stage1/Group/E2"}}}}},
      {"template": "enemies/Enemy.json"}
    ]})json");
    engine->LoadSceneNow("S");

    GameObject* e1 = FindAny("/Stage1/Group/E1");
    GameObject* e2 = FindAny("/Stage1/Group/E2");
    ASSERT_NE(e1, nullptr);
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(FindAny("/Stage1")->transform().localPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(e1->transform().localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(e1->tag(), "Enemy");
    EXPECT_EQ(e2->tag(), "Boss");
    EXPECT_EQ(e2->layer(), 8);
    EXPECT_NE(FindAny("/Stage1/Group/E2/hat"), nullptr);

    // Each instance's links stay inside that instance, even after a rename by the outer file.
    auto* skull = On<DataProbe>("/Stage1/Group/E1/skull");
    ASSERT_NE(skull, nullptr);
    EXPECT_EQ(e1->GetComponent<DataProbe>()->peer.get(), skull);
    EXPECT_EQ(e1->GetComponent<DataProbe>()->other.get(), skull->gameObject());
    EXPECT_EQ(e1->GetComponent<DataProbe>()->count, 1);
    EXPECT_EQ(skull->count, 30);
    EXPECT_EQ(skull->other.get(), e2);

    auto* head2 = On<DataProbe>("/Stage1/Group/E2/head");
    EXPECT_EQ(e2->GetComponent<DataProbe>()->count, 2);
    EXPECT_EQ(e2->GetComponent<DataProbe>()->text, "enemy");  // untouched fields keep the template's value
    EXPECT_EQ(e2->GetComponent<DataProbe>()->peer.get(), head2);
    EXPECT_EQ(head2->count, 20);
    EXPECT_FALSE(head2->gameObject()->activeSelf());

    GameObject* plain = FindAny("/Enemy");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetComponent<DataProbe>()->count, 1);
    EXPECT_EQ(On<DataProbe>("/Enemy/head")->count, 10);
}

TEST_F(DataScene, CreationRunsAfterAllFieldsInPreOrderFileOrder) {
    Write("T.json", R"json({"objects": [
      {"name": "T", "components": [{"type": "DataProbe", "fields": {"count": 3, "peer": "Kid"}}],
       "children": [{"name": "Kid", "components": [{"type": "DataProbe", "fields": {"count": 4}}]}]}
    ]})json");
    WriteScene("S", R"json({"objects": [
      {"name": "A", "components": [{"type": "DataProbe", "fields": {"count": 1, "peer": "/B"}}],
       "children": [
         {"name": "A1", "components": [{"type": "DataProbe", "fields": {"count": 2}}]},
         {"template": "T.json"},
         {"name": "Sleeper", "active": false, "components": [{"type": "DataProbe", "fields": {"count": 5}}]}
       ]},
      {"name": "B", "components": [{"type": "DataProbe", "fields": {"count": 6, "peer": "/A"}}]}
    ]})json");
    engine->LoadSceneNow("S");
    // Every Awake already sees its own values and linked objects, even ones later in the file.
    EXPECT_EQ(awakeLog, (std::vector<std::string>{"A count=1 peer=B", "A1 count=2 peer=none", "T count=3 peer=Kid",
                                                   "Kid count=4 peer=none", "B count=6 peer=A"}));
    awakeLog.clear();
    FindAny("/A/Sleeper")->SetActive(true);
    EXPECT_EQ(awakeLog, (std::vector<std::string>{"Sleeper count=5 peer=none"}));
}

TEST_F(DataScene, InstantiateAndResourcesByPath) {
    Write("Resources/HitEffect.json", R"json({"objects": [
      {"name": "HitEffect", "position": [0, 1, 0], "components": [{"type": "DataProbe", "fields": {"count": 8, "peer": "Spark", "prefab": "Resources/HitEffect.json"}}],
       "children": [{"name": "Spark", "components": [{"type": "DataProbe", "fields": {"count": 9}}]}]}
    ]})json");
    Write("Resources/Words.txt", "alpha");
    auto prefab = Resources::Load<Prefab>("HitEffect");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->rootName(), "HitEffect");
    EXPECT_TRUE(awakeLog.empty());       // the trial build at load runs no creation calls
    EXPECT_EQ(engine->objectCount(), 0u);  // and leaves nothing behind

    GameObject* parent = engine->CreateGameObject("Parent");
    parent->transform().set_position(Vector3(10, 0, 0));
    GameObject* copy = engine->Instantiate(*prefab, &parent->transform());
    EXPECT_EQ(awakeLog, (std::vector<std::string>{"HitEffect count=8 peer=Spark", "Spark count=9 peer=none"}));
    EXPECT_EQ(copy->transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(copy->transform().position(), Vector3(10, 1, 0));
    // A template may name itself as an asset (a spawner of its own kind).
    EXPECT_EQ(copy->GetComponent<DataProbe>()->prefab, prefab);

    auto words = Resources::Load<TextAsset>("Words");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text, "alpha");

    LogCapture log;
    EXPECT_EQ(Resources::Load<Prefab>("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no resource \"Nothing\""));
}

TEST_F(DataScene, TemplateVariantAndTemplateAssetsInFields) {
    Write("stages/Base.json", R"json({"objects": [{"name": "Base", "components": [{"type": "DataProbe", "fields": {"count": 1}}]}]})json");
    Write("stages/Variant.json", R"json({"objects": [
      {"template": "stages/Base.json", "name": "Variant", "overrides": {".": {"components": {"DataProbe": {"count": 2}}}}}
    ]})json");
    WriteScene("S", R"json({"objects": [
      {"name": "Manager", "components": [{"type": "DataProbe", "fields": {"stages": ["stages/Base.json", "stages/Variant.json"]}}]}
    ]})json");
    engine->LoadSceneNow("S");
    auto& stages = On<DataProbe>("/Manager")->stages;
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[1]->rootName(), "Variant");
    GameObject* made = engine->Instantiate(*stages[1]);
    EXPECT_EQ(made->name(), "Variant");
    EXPECT_EQ(made->GetComponent<DataProbe>()->count, 2);
}

// Each stage clear loads the scene again: a file changed in between is read as it now stands.
TEST_F(DataScene, LoadingASceneAgainBuildsItFromTheFileAsItNowStands) {
    const std::string first = R"json({"objects": [{"name": "A", "components": [{"type": "DataProbe", "fields": {"count": 3}}]}]})json";
    auto count = [&](const std::string& path) {
        DataProbe* p = On<DataProbe>(path);
        return p ? p->count : -100;
    };
    WriteScene("S", first);
    engine->LoadSceneNow("S");
    engine->LoadSceneNow("S");
    EXPECT_EQ(engine->activeScene().roots().size(), 1u);
    EXPECT_EQ(count("/A"), 3);

    // Same length, other bytes.
    WriteScene("S", R"json({"objects": [{"name": "B", "components": [{"type": "DataProbe", "fields": {"count": 4}}]}]})json");
    engine->LoadSceneNow("S");
    EXPECT_EQ(FindAny("/A"), nullptr);
    EXPECT_EQ(count("/B"), 4);

    EXPECT_NE(LoadError(R"json({"objects": [)json").find("scenes/S.json: "), std::string::npos);
    EXPECT_EQ(LoadError(first), "");
    EXPECT_EQ(count("/A"), 3);
}

}  // namespace datatest
