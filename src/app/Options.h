#pragma once
// The command line:
//   ragtap [--headless] [--frames N] [--screenshot FILE] [--data-dir D] [--assets A] [--input FILE]
//          [--seed S] [--screen WxH]
// Defaults: data folder $XDG_DATA_HOME/ragtap (else ~/.local/share/ragtap), assets from the source
// tree, a seed drawn at random. "--name value" and "--name=value" are both accepted.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    int frames = -1;  // required with --headless
    std::string dataDir;
    std::string assetsDir;
    std::string inputFile;
    std::string screenshot;  // window mode: write frame N (--frames) as a PNG and exit
    std::optional<uint64_t> seed;
    int screenWidth = 540;
    int screenHeight = 960;
};

// Throws AppError naming the bad option. Fills the default folders.
Options ParseOptions(const std::vector<std::string>& args);
std::string DefaultDataDir();    // empty when neither XDG_DATA_HOME nor HOME is set
std::string DefaultAssetsDir();  // RAGTAP_SOURCE_DIR "/assets"
const char* Usage();

}  // namespace app
