/*
 * Turns clip JSON into an AnimationClip and answers timing questions about the result. Load goes
 * through the asset loader and Parse takes text directly, but both end in FromJson, which reads
 * bones, root motion and events with the helpers above it and then checks them against the clip's
 * length. Bad input stops the parse through JsonAssetFile::Fail, with a message that names the
 * place in the file. At run time ClipTime maps a running time into the clip, and RootMotionBetween
 * uses the same idea to measure movement across loop ends.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimAssets.h"
#include "platform/anim/JsonAssetFile.h"

namespace platform {

namespace {

using json = nlohmann::json;

KeyInterpolation parseInterpolation(const JsonAssetFile& f, const json& j, const std::string& where) {
    std::string s = f.Text(j, where);
    if (s == "linear") return KeyInterpolation::Linear;
    if (s == "smooth") return KeyInterpolation::Smooth;
    f.Fail(where, "interpolation must be \"linear\" or \"smooth\", got \"" + s + "\"");
}

// A track is either a key list or {"interpolation": ..., "keys": [...]}; each key is [time, n numbers].
template <class T, class Make>
KeyedTrack<T> parseTrack(const JsonAssetFile& f, const json& j, const std::string& where, size_t n,
                         KeyInterpolation fallback, const char* shape, Make make) {
    // The fallback applies to a plain key list and to an object without its own "interpolation";
    // an object that has one overrides it for this track alone.
    KeyedTrack<T> track;
    track.interpolation = fallback;
    const json* keys = &j;
    if (j.is_object()) {
        if (auto it = j.find("interpolation"); it != j.end())
            track.interpolation = parseInterpolation(f, *it, where + ".interpolation");
        auto k = j.find("keys");
        if (k == j.end()) f.Fail(where, "missing \"keys\"");
        keys = &*k;
    }
    f.Array(*keys, where);
    if (keys->empty()) f.Fail(where, "has no keys");
    for (size_t i = 0; i < keys->size(); ++i) {
        const json& key = (*keys)[i];
        std::string at = where + " key " + std::to_string(i);
        // The size must match exactly, counting the time: a position key has 4 numbers, a
        // quaternion or root motion key 5.
        if (!key.is_array() || key.size() != n + 1)
            f.Fail(at, std::string("needs ") + std::to_string(n + 1) + " numbers " + shape);
        // Slot 0 is the time and the values follow, which is why make gets v + 1. The largest n in
        // use is 4, filling 5 of the 6 slots; a larger n needs a larger array.
        float v[6] = {};
        for (size_t c = 0; c <= n; ++c) v[c] = f.Number(key[c], at);
        if (v[0] < 0) f.Fail(at, "time is negative");
        // Keys must be in time order, since lastTime takes the final entry as the latest. Equal
        // times are accepted, so two keys may share one moment.
        if (!track.times.empty() && v[0] < track.times.back()) f.Fail(at, "time is before the previous key's");
        track.Add(v[0], make(v + 1));
    }
    return track;
}

Vector3 makeVector(const float* v) { return {v[0], v[1], v[2]}; }

float lastTime(const std::vector<float>& times) { return times.empty() ? 0.0f : times.back(); }

void parseBone(const JsonAssetFile& f, AnimationClip& clip, const std::string& path, const json& j,
               KeyInterpolation interp) {
    std::string where = "bones[\"" + path + "\"]";
    f.Object(j, where);
    BoneTrack bone;
    bone.path = path;
    for (auto& [key, value] : j.items()) {
        std::string at = where + "." + key;
        if (key == "localPosition")
            bone.localPosition = parseTrack<Vector3>(f, value, at, 3, interp, "(time, x, y, z)", makeVector);
        else if (key == "localScale")
            bone.localScale = parseTrack<Vector3>(f, value, at, 3, interp, "(time, x, y, z)", makeVector);
        else if (key == "localEulerAngles")
            bone.localEulerAngles = parseTrack<Vector3>(f, value, at, 3, interp, "(time, x, y, z in degrees)", makeVector);
        else if (key == "localRotation")
            bone.localRotation = parseTrack<Quaternion>(f, value, at, 4, interp, "(time, x, y, z, w)", [](const float* v) {
                // Values typed or rounded in a file are rarely of exact unit length, which a
                // rotation needs.
                return Quaternion::Normalize(Quaternion(v[0], v[1], v[2], v[3]));
            });
        else
            f.Fail(at, "unknown property (expected localPosition, localRotation, localEulerAngles or localScale)");
    }
    // Both properties would set the same rotation. Checking after the loop catches the clash
    // whichever of them comes first.
    if (!bone.localRotation.empty() && !bone.localEulerAngles.empty())
        f.Fail(where, "has both localRotation and localEulerAngles");
    clip.bones.push_back(std::move(bone));
}

void parseEvents(const JsonAssetFile& f, AnimationClip& clip, const json& j) {
    f.Array(j, "events");
    for (size_t i = 0; i < j.size(); ++i) {
        std::string at = "events[" + std::to_string(i) + "]";
        const json& e = f.Object(j[i], at);
        AnimationEvent ev;
        auto t = e.find("time");
        if (t == e.end()) f.Fail(at, "missing \"time\"");
        ev.time = f.Number(*t, at + ".time");
        auto fn = e.find("function");
        if (fn == e.end()) f.Fail(at, "missing \"function\"");
        ev.function = f.Text(*fn, at + ".function");
        // The first match in the order int, float, string wins, and the others are ignored. With
        // none of them the argument keeps its default.
        if (auto a = e.find("int"); a != e.end()) ev.argument = f.Int(*a, at + ".int");
        else if (auto b = e.find("float"); b != e.end()) ev.argument = f.Number(*b, at + ".float");
        else if (auto c = e.find("string"); c != e.end()) ev.argument = f.Text(*c, at + ".string");
        clip.events.push_back(std::move(ev));
    }
    // The sort is stable, so events at the same time stay in file order. Their range is checked
    // later in FromJson, once the length is known.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace

// Returns the first track with exactly this path, or null. The pointer leads into bones, so it
// stops being valid if that vector is reallocated.
const BoneTrack* AnimationClip::FindBone(const std::string& path) const {
    for (const BoneTrack& b : bones)
        if (b.path == path) return &b;
    return nullptr;
}

// With length 2, a time of 5 gives 1 when looping and 2 when not. A looping time of exactly 2
// wraps to 0. The length check also keeps fmod from dividing by zero.
float AnimationClip::ClipTime(double t, bool looping) const {
    if (length <= 0) return 0;
    if (t <= 0) return 0;
    if (looping) return static_cast<float>(std::fmod(t, static_cast<double>(length)));
    return static_cast<float>(std::min(t, static_cast<double>(length)));
}

// Yaw is subtracted as a plain number and not wrapped: keys going from 350 to 370 give 20, but
// from 350 to 10 they give -340.
RootMotionDelta AnimationClip::RootMotionBetween(double a, double b, bool looping) const {
    if (rootMotion.empty() || length <= 0 || b <= a) return {};
    auto diff = [this](float from, float to) {
        RootMotionDelta p = rootMotion.Sample(from), q = rootMotion.Sample(to);
        return RootMotionDelta{q.position - p.position, q.yaw - p.yaw};
    };
    // Without looping both ends are clamped, so time past the end adds no movement.
    if (!looping) return diff(ClipTime(a, false), ClipTime(b, false));
    double L = length;
    double ca = std::floor(a / L), cb = std::floor(b / L);
    // Example with length 2, a = 1.5, b = 4.5 and a steady speed of 1: the cycles are 0 and 2, so
    // this part runs from 1.5 to 0.5 and gives -1. Two whole cycles then add 4, and the sum is 3,
    // the true distance.
    RootMotionDelta d = diff(static_cast<float>(a - ca * L), static_cast<float>(b - cb * L));
    float cycles = static_cast<float>(cb - ca);
    if (cycles > 0) {
        RootMotionDelta whole = diff(0.0f, length);
        d.position += whole.position * cycles;
        d.yaw += whole.yaw * cycles;
    }
    return d;
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(const std::string& text, const std::string& path) {
    return FromJson(JsonAssetFile::ParseText(text, path), path);
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const json& root, const std::string& path) {
    JsonAssetFile f(path);
    f.Object(root, "");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = path;
    if (auto n = root.find("name"); n != root.end()) clip->name = f.Text(*n, "name");
    clip->loop = f.BoolOr(root, "loop", false, "");
    KeyInterpolation interp = KeyInterpolation::Linear;
    // Read ahead of the loop because the bone and root motion tracks need it as their fallback,
    // and the loop reaches "bones" before "interpolation".
    if (auto i = root.find("interpolation"); i != root.end()) interp = parseInterpolation(f, *i, "interpolation");

    for (auto& [key, value] : root.items()) {
        if (key == "bones") {
            f.Object(value, "bones");
            for (auto& [bonePath, bone] : value.items()) parseBone(f, *clip, bonePath, bone, interp);
        } else if (key == "rootMotion") {
            // Asks for four values per key but makeVector takes the first three; the fourth, yaw,
            // is picked up by the loop below.
            clip->rootMotion.position = parseTrack<Vector3>(f, value, "rootMotion", 4, interp, "(time, dx, dy, dz, yaw)",
                                                            makeVector);
            // parseTrack has already failed if an object lacks "keys", so this lookup on a const
            // object finds it. One time was added per key, so the indices line up too.
            const json& keys = value.is_object() ? value["keys"] : value;
            clip->rootMotion.yaw.interpolation = clip->rootMotion.position.interpolation;
            for (size_t i = 0; i < keys.size(); ++i)
                clip->rootMotion.yaw.Add(clip->rootMotion.position.times[i], f.Number(keys[i][4], "rootMotion"));
        } else if (key == "events") {
            parseEvents(f, *clip, value);
        } else if (key != "length" && key != "loop" && key != "name" && key != "interpolation") {
            f.Fail(key, "unknown member");
        }
    }

    // Events do not count towards the last key. A clip with keys up to 1 and an event at 1.5 must
    // therefore give its own "length".
    float lastKey = lastTime(clip->rootMotion.position.times);
    for (const BoneTrack& b : clip->bones)
        for (const auto* times : {&b.localPosition.times, &b.localRotation.times, &b.localEulerAngles.times, &b.localScale.times})
            lastKey = std::max(lastKey, lastTime(*times));
    auto len = root.find("length");
    clip->length = len != root.end() ? f.Number(*len, "length") : lastKey;
    if (!(clip->length > 0)) f.Fail("length", "must be above 0 (give \"length\" or keys after time 0)");
    // The small margin lets through a key that sits on the end but differs by float rounding.
    if (lastKey > clip->length + 1e-4f) f.Fail("length", "a key lies after the clip's length");
    for (const AnimationEvent& e : clip->events)
        if (e.time < 0 || e.time > clip->length + 1e-4f) f.Fail("events", "event \"" + e.function + "\" lies outside the clip");
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
    // The loader for clips must be registered before Assets::Load can use it, and no animator may
    // have done that yet.
    AnimAssets::EnsureLoaders();
    return Assets::Load<AnimationClip>(path);
}

}  // namespace platform
