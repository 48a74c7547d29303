#include "BenchStage.h"

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <vector>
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

// The park stage with one of its enemy groups (the roster's entries' parents; a plain one if there
// is one) repeated on a grid of 5 columns, and the roster naming the copies.
json RepeatEnemies(json stage, int count) {
    json& root = stage.at("objects").at(0);
    const std::string stageName = root.at("name");
    json* roster = nullptr;
    std::function<void(json&)> findRoster = [&](json& o) {
        if (o.contains("components"))
            for (json& c : o["components"])
                if (c.value("type", "") == "EnemyTotalController") roster = &c["fields"]["enemy"];
        if (o.contains("children"))
            for (json& child : o["children"]) findRoster(child);
    };
    findRoster(root);
    if (!roster || !roster->is_array() || roster->empty()) throw std::runtime_error("the park stage has no roster");
    // "/park/Group1/Enemy": the group is the second part, the enemy's path inside it the rest.
    const std::string prefix = "/" + stageName + "/";
    const std::string firstEntry = roster->at(0);
    if (firstEntry.rfind(prefix, 0) != 0) throw std::runtime_error("unexpected roster entry " + firstEntry);
    const size_t slash = firstEntry.find('/', prefix.size());
    const std::string inside = slash == std::string::npos ? "" : firstEntry.substr(slash);

    std::vector<std::string> groups;
    for (const json& e : *roster) {
        std::string path = e;
        size_t end = path.find('/', prefix.size());
        groups.push_back(path.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size()));
    }
    json model;
    json children = json::array();
    for (json& child : root.at("children")) {
        const std::string name = child.value("name", "");
        if (std::find(groups.begin(), groups.end(), name) == groups.end()) {
            children.push_back(child);
            continue;
        }
        if (model.is_null() || child.value("template", "") == "enemies/EnemyGroup.json") model = child;
    }
    if (model.is_null()) throw std::runtime_error("the park stage has none of its roster's groups");

    json names = json::array();
    for (int i = 1; i <= count; ++i) {
        const json at = {-3.0 + 1.5 * ((i - 1) % 5), 0, 4.0 + 2.0 * ((i - 1) / 5)};
        json g = model;
        g["name"] = "Group" + std::to_string(i);
        g["position"] = at;
        if (g.contains("overrides"))
            for (auto& [part, fields] : g["overrides"].items())
                if (fields.contains("components") && fields["components"].contains("EnemyPositionController"))
                    fields["components"]["EnemyPositionController"]["positions"] = json::array({at, at});
        children.push_back(g);
        names.push_back(prefix + "Group" + std::to_string(i) + inside);
    }
    // The roster may sit in one of the children just replaced: look it up again in the new tree.
    root["children"] = children;
    roster = nullptr;
    findRoster(root);
    if (!roster) throw std::runtime_error("the bench stage lost its roster");
    *roster = names;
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
    // A folder of its own for every stage: assets are cached by path, so a second stage of another
    // size in the same folder would be served the first one's files.
    static int made = 0;
    fs::path root = fs::temp_directory_path() /
                    ("ragtap-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made) + "-" + std::to_string(enemies));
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
