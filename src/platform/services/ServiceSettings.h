#pragma once
// The service settings in <dataDir>/settings.json:
//   {"sdkKey": 86 letters/digits/hyphens, "interstitialUnitId": 16 lower-case hex,
//    "bannerUnitId": 16 lower-case hex, "attributionSource": text, "userId": "USER_ID",
//    "debugAccessCode": seven screen regions 1..9 that open the debug canvas}
// A missing file is written with placeholders of the right shape. A file that cannot be parsed is
// moved aside and reported, and the placeholders are used; a field of the wrong kind or shape is
// reported by name (the key's value never appears in a message) and its placeholder used, the
// file left as it is. The SDK key is never logged.
#include <string>
#include <vector>

namespace platform {

struct ServiceSettings {
    std::string sdkKey;
    std::string interstitialUnitId;
    std::string bannerUnitId;
    std::string attributionSource;
    std::string userId;
    std::vector<int> debugAccessCode;

    static ServiceSettings Defaults();
    static std::string DefaultPath(const std::string& dataDir);  // empty for an empty data folder
    // Reads (or creates) the file; never throws. An empty path gives the defaults.
    static ServiceSettings LoadOrCreate(const std::string& path);

    static bool IsSdkKeyShaped(const std::string& s);
    static bool IsUnitIdShaped(const std::string& s);
    static bool IsAccessCodeShaped(const std::vector<int>& code);
};

}  // namespace platform
