#pragma once
// Small component types the data tests load from JSON.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"

namespace datatest {

using namespace platform;

// Creation calls in the order they ran, each with what the object saw of its fields.
extern std::vector<std::string> awakeLog;
extern std::vector<std::string> callLog;

enum class Mode { First, Second, Third };

struct Point {
    int x = 0;
    std::string label;
    static void Describe(StructFields<Point>& f) { f.Field("x", &Point::x).Field("label", &Point::label); }
};

class DataProbe : public Component {
public:
    int count = -1;
    long long big = 0;
    float speed = 0;
    double precise = 0;
    bool flag = false;
    std::string text = "default";
    Vector2 v2;
    Vector3 v3;
    Quaternion q;
    Quaternion q4;
    Color color;
    Color tint;
    Mode mode = Mode::First;
    std::vector<int> list;
    std::vector<Point> points;
    Point point;
    Ref<GameObject> other;
    Ref<DataProbe> peer;
    std::vector<Ref<GameObject>> others;
    std::shared_ptr<TextAsset> note;
    std::shared_ptr<Prefab> prefab;
    std::vector<std::shared_ptr<Prefab>> stages;
    void Awake() override;
};

class DataTarget : public Component {
public:
    void Next() { callLog.push_back("Next"); }
    void Push(int i) { callLog.push_back("Push " + std::to_string(i)); }
    void Scale(float f) { callLog.push_back("Scale " + std::to_string(f)); }
    void Say(const std::string& s) { callLog.push_back("Say " + s); }
    void Pick(GameObject* g) { callLog.push_back(std::string("Pick ") + (g ? g->name() : "null")); }
};

class DataButton : public Component {
public:
    std::vector<data::Binding> onClick;
};

}  // namespace datatest
