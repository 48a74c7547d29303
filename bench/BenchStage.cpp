#include "BenchStage.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace bench {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return json::parse(in);
}

void WriteJson(const fs::path& p, const json& j) {
    std::ofstream out(p);
    out << j.dump(2) << "\n";
}

// A folder whose entries link to `from`'s, so single files can be replaced by real ones.
void LinkFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) fs::create_symlink(e.path(), to / e.path().filename());
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

// The park stage with its first enemy and dummy repeated on a grid of 5 columns.
json RepeatEnemies(json stage, int count) {
    json& root = stage.at("objects").at(0);
    const std::string stageName = root.at("name");
    json* enemies = nullptr;
    for (json& child : root.at("children"))
        if (child.value("name", "") == "Enemies") enemies = &child;
    if (!enemies) throw std::runtime_error("the park stage has no \"Enemies\" group");
    json dummy, enemy;
    for (const json& e : enemies->at("children")) {
        if (e.value("name", "") == "Dummy1") dummy = e;
        if (e.value("name", "") == "Enemy1") enemy = e;
    }
    if (dummy.is_null() || enemy.is_null()) throw std::runtime_error("the park stage has no Enemy1/Dummy1 pair");

    json children = json::array(), roster = json::array();
    for (int i = 1; i <= count; ++i) {
        const json at = {-3.0 + 1.5 * ((i - 1) % 5), 0, 4.0 + 2.0 * ((i - 1) / 5)};
        json d = json::parse(Replace(dummy.dump(), "Dummy1", "Dummy" + std::to_string(i)));
        json e = json::parse(Replace(Replace(enemy.dump(), "Dummy1", "Dummy" + std::to_string(i)), "Enemy1",
                                     "Enemy" + std::to_string(i)));
        d["position"] = at;
        e["position"] = at;
        json& move = e["overrides"]["."]["components"]["EnemyPositionController"];
        if (move.is_object()) {
            move["positions"] = json::array({at, at});
            move["index"] = 0;
        }
        children.push_back(d);
        children.push_back(e);
        roster.push_back("/" + stageName + "/Enemies/Enemy" + std::to_string(i));
    }
    enemies->at("children") = children;
    for (json& c : enemies->at("components"))
        if (c.value("type", "") == "EnemyTotalController") c["fields"]["enemy"] = roster;
    stage["comment"] = "Benchmark stage: the park stage with " + std::to_string(count) + " enemies.";
    return stage;
}

// Every "stages" list in the scene now names only the benchmark stage.
void OfferOnly(json& scene, const std::string& stage) {
    std::function<void(json&)> visit = [&](json& j) {
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (it.key() == "stages" && it->is_array()) *it = json::array({stage});
                else visit(*it);
            }
        } else if (j.is_array()) {
            for (json& e : j) visit(e);
        }
    };
    visit(scene);
}

}  // namespace

BenchStage::BenchStage(const std::string& shippedAssets, int enemies) {
    const fs::path shipped(shippedAssets);
    fs::path root = fs::temp_directory_path() / ("ragtap-bench-" + std::to_string(::getpid()));
    fs::remove_all(root);
    root_ = root.string();
    const fs::path assets = root / "assets";
    fs::create_directories(assets);
    for (const auto& e : fs::directory_iterator(shipped))
        if (e.path().filename() != "scenes" && e.path().filename() != "stages")
            fs::create_symlink(e.path(), assets / e.path().filename());
    LinkFolder(shipped / "scenes", assets / "scenes");
    LinkFolder(shipped / "stages", assets / "stages");

    fs::remove(assets / "stages" / "bench.json");
    WriteJson(assets / "stages" / "bench.json", RepeatEnemies(ReadJson(shipped / "stages" / "park.json"), enemies));
    json scene = ReadJson(shipped / "scenes" / "HandPhysics.json");
    OfferOnly(scene, "stages/bench.json");
    fs::remove(assets / "scenes" / "HandPhysics.json");
    WriteJson(assets / "scenes" / "HandPhysics.json", scene);

    assets_ = assets.string();
    data_ = (root / "data").string();
    fs::create_directories(data_);
}

BenchStage::~BenchStage() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

}  // namespace bench
