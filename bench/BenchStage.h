#pragma once
// The whole-game benchmark's stage: an assets folder that is the shipped one except that the game
// scene offers a single stage, the shipped "park" stage with one of its enemy groups repeated
// `enemies` times on a grid. Built from the shipped files at run time, so it follows the enemy and stage templates.
#include <string>

namespace bench {

class BenchStage {
public:
    BenchStage(const std::string& shippedAssets, int enemies);
    ~BenchStage();
    BenchStage(const BenchStage&) = delete;
    BenchStage& operator=(const BenchStage&) = delete;

    const std::string& assetsDir() const { return assets_; }
    const std::string& dataDir() const { return data_; }

private:
    std::string root_;
    std::string assets_;
    std::string data_;
};

}  // namespace bench
