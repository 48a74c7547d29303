#pragma once
// A fresh engine with scene data installed on a temporary assets folder that tests write into.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "DataTestTypes.h"

namespace datatest {

class DataFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;

    void SetUp() override { Reset(); }
    void TearDown() override {
        engine.reset();
        Assets::ClearCache();
        std::filesystem::remove_all(dir);
    }
    // A new engine on a new, empty assets folder.
    void Reset() {
        static std::atomic<int> serial{0};
        engine.reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
        dir = std::filesystem::temp_directory_path() /
              ("ragtap-data-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(dir);
        engine = std::make_unique<Engine>();
        data::Install(*engine, dir.string());
        awakeLog.clear();
        callLog.clear();
    }
    void Write(const std::string& path, const std::string& text) {
        auto full = dir / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }
    void WriteScene(const std::string& name, const std::string& text) { Write("scenes/" + name + ".json", text); }
    // Writes and loads scene "S"; returns the error text, or "" when it loaded.
    std::string LoadError(const std::string& text) {
        WriteScene("S", text);
        try {
            engine->LoadSceneNow("S");
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    GameObject* Find(const std::string& path) const { return engine->Find(path); }
    GameObject* FindAny(const std::string& path) const {
        for (GameObject* r : engine->activeScene().roots()) {
            if ("/" + r->name() == path) return r;
            if (path.rfind("/" + r->name() + "/", 0) == 0)
                if (Transform* t = r->transform().Find(path.substr(r->name().size() + 2))) return t->gameObject();
        }
        return nullptr;
    }
    template <class T> T* On(const std::string& path) const {
        GameObject* g = FindAny(path);
        return g ? g->GetComponent<T>() : nullptr;
    }
};

}  // namespace datatest
