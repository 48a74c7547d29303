/*
 * Builds an AnimatorController from JSON and checks it on the way. Parse turns text into a JSON
 * tree and FromJson walks that tree with one JsonAssetFile, whose checks throw on the first
 * problem, so a caller gets a whole controller or an exception. Sections are read in a fixed
 * order: parameters, states, default state, transitions. Later sections refer to earlier ones by
 * name, and the names are stored as indices into the vectors already filled.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/anim/AnimAssets.h"
#include "platform/anim/JsonAssetFile.h"

namespace platform {

namespace {

using json = nlohmann::json;

// Appends the parameters in file order; a parameter's position becomes the index that conditions
// store. An entry without "type" is a bool, and one without "default" keeps the defaults of
// AnimatorParameter.
void parseParameters(const JsonAssetFile& f, AnimatorController& c, const json& j) {
    f.Array(j, "parameters");
    for (size_t i = 0; i < j.size(); ++i) {
        std::string at = "parameters[" + std::to_string(i) + "]";
        const json& p = f.Object(j[i], at);
        AnimatorParameter param;
        auto n = p.find("name");
        if (n == p.end()) f.Fail(at, "missing \"name\"");
        param.name = f.Text(*n, at + ".name");
        // The search sees just the entries pushed so far, so the second of two equal names is the
        // one reported.
        if (c.FindParameter(param.name) >= 0) f.Fail(at, "parameter \"" + param.name + "\" is declared twice");
        std::string type = p.contains("type") ? f.Text(p["type"], at + ".type") : "bool";
        auto d = p.find("default");
        if (type == "bool") {
            param.type = AnimatorParameterType::Bool;
            if (d != p.end()) param.defaultBool = f.Bool(*d, at + ".default");
        } else if (type == "float") {
            param.type = AnimatorParameterType::Float;
            if (d != p.end()) param.defaultFloat = f.Number(*d, at + ".default");
        } else if (type == "trigger") {
            param.type = AnimatorParameterType::Trigger;
        } else {
            f.Fail(at + ".type", "must be \"bool\", \"float\" or \"trigger\", got \"" + type + "\"");
        }
        c.parameters.push_back(param);
    }
}

// Accepts three forms: null leaves the state without a clip, an object is an inline clip, and a
// string is an assets path. An inline clip is labelled with its place, for example
// "door.json#states[0].clip".
std::shared_ptr<AnimationClip> parseStateClip(const JsonAssetFile& f, const json& j, const std::string& at) {
    if (j.is_null()) return nullptr;
    if (j.is_object()) return AnimationClip::FromJson(j, f.path() + "#" + at);
    std::string clipPath = f.Text(j, at);
    try {
        return AnimationClip::Load(clipPath);
    } catch (const std::exception& e) {
        // Thrown again through Fail so that the message names the controller and the state as well
        // as the clip's own error. Fail does not return, so no value is needed after the catch.
        f.Fail(at, std::string("cannot load clip: ") + e.what());
    }
}

void parseStates(const JsonAssetFile& f, AnimatorController& c, const json& j) {
    f.Array(j, "states");
    // defaultState starts at 0, which is a valid index only if there is a state.
    if (j.empty()) f.Fail("states", "a controller needs at least one state");
    for (size_t i = 0; i < j.size(); ++i) {
        std::string at = "states[" + std::to_string(i) + "]";
        const json& s = f.Object(j[i], at);
        AnimatorState state;
        auto n = s.find("name");
        if (n == s.end()) f.Fail(at, "missing \"name\"");
        state.name = f.Text(*n, at + ".name");
        if (c.FindState(state.name) >= 0) f.Fail(at, "state \"" + state.name + "\" is declared twice");
        if (auto cl = s.find("clip"); cl != s.end()) state.clip = parseStateClip(f, *cl, at + ".clip");
        state.speed = f.NumberOr(s, "speed", 1.0f, at);
        // Has to follow the clip lookup, because the fallback is the clip's own flag. A state
        // without a clip falls back to false.
        state.loop = f.BoolOr(s, "loop", state.clip && state.clip->loop, at);
        c.states.push_back(std::move(state));
    }
}

// Resolves a state name to its index. A failed lookup must throw here: FindState's -1 has the same
// value as AnyState, so a misspelled "from" would otherwise become a transition from any state.
int stateIndex(const JsonAssetFile& f, const AnimatorController& c, const json& j, const std::string& at, bool allowAny) {
    std::string name = f.Text(j, at);
    if (allowAny && (name == "any" || name == "Any State")) return AnimatorTransition::AnyState;
    int i = c.FindState(name);
    if (i < 0) f.Fail(at, "no state named \"" + name + "\"");
    return i;
}

// Resolves the parameter first, since its type decides which operators and values are accepted.
AnimatorCondition parseCondition(const JsonAssetFile& f, const AnimatorController& c, const json& j, const std::string& at) {
    f.Object(j, at);
    auto p = j.find("parameter");
    if (p == j.end()) f.Fail(at, "missing \"parameter\"");
    std::string name = f.Text(*p, at + ".parameter");
    AnimatorCondition cond;
    cond.parameter = c.FindParameter(name);
    if (cond.parameter < 0) f.Fail(at, "no parameter named \"" + name + "\"");
    const AnimatorParameter& param = c.parameters[static_cast<size_t>(cond.parameter)];
    // Returns before "op" and "value" are looked at; the threshold keeps its 0.
    if (param.type == AnimatorParameterType::Trigger) {
        cond.op = ConditionOp::Trigger;
        return cond;
    }
    std::string op = j.contains("op") ? f.Text(j["op"], at + ".op") : "==";
    if (op == "==") cond.op = ConditionOp::Equals;
    else if (op == "!=") cond.op = ConditionOp::NotEquals;
    else if (op == ">") cond.op = ConditionOp::Greater;
    else if (op == "<") cond.op = ConditionOp::Less;
    else f.Fail(at + ".op", "must be \"==\", \"!=\", \">\" or \"<\", got \"" + op + "\"");
    auto v = j.find("value");
    if (param.type == AnimatorParameterType::Bool) {
        if (cond.op == ConditionOp::Greater || cond.op == ConditionOp::Less)
            f.Fail(at, "bool parameter \"" + name + "\" can only be compared with == or !=");
        // The missing case is tested first, so the end iterator is not dereferenced. Without
        // "value" the comparison is with true: {"parameter": "isWalk"} becomes Equals 1, while
        // "!=" with false becomes NotEquals 0.
        cond.threshold = (v == j.end() || f.Bool(*v, at + ".value")) ? 1.0f : 0.0f;
    } else {
        if (v == j.end()) f.Fail(at, "missing \"value\"");
        cond.threshold = f.Number(*v, at + ".value");
    }
    return cond;
}

// Needs the parameters and states in place. Array order is kept, as it is the evaluation order.
void parseTransitions(const JsonAssetFile& f, AnimatorController& c, const json& j) {
    f.Array(j, "transitions");
    for (size_t i = 0; i < j.size(); ++i) {
        std::string at = "transitions[" + std::to_string(i) + "]";
        const json& t = f.Object(j[i], at);
        AnimatorTransition tr;
        if (!t.contains("from")) f.Fail(at, "missing \"from\"");
        if (!t.contains("to")) f.Fail(at, "missing \"to\"");
        tr.from = stateIndex(f, c, t["from"], at + ".from", true);
        // "any" is refused as a target because a transition has to end in one particular state.
        tr.to = stateIndex(f, c, t["to"], at + ".to", false);
        if (auto conds = t.find("conditions"); conds != t.end()) {
            f.Array(*conds, at + ".conditions");
            for (size_t k = 0; k < conds->size(); ++k)
                tr.conditions.push_back(parseCondition(f, c, (*conds)[k], at + ".conditions[" + std::to_string(k) + "]"));
        }
        tr.hasExitTime = f.BoolOr(t, "hasExitTime", false, at);
        tr.exitTime = f.NumberOr(t, "exitTime", 1.0f, at);
        tr.duration = f.NumberOr(t, "duration", 0.0f, at);
        tr.canTransitionToSelf = f.BoolOr(t, "canTransitionToSelf", false, at);
        // Both limits are checked even when hasExitTime is false. Zero passes.
        if (tr.duration < 0) f.Fail(at + ".duration", "must not be negative");
        if (tr.exitTime < 0) f.Fail(at + ".exitTime", "must not be negative");
        // An empty "conditions" array counts the same as a missing one.
        if (!tr.hasExitTime && tr.conditions.empty())
            f.Fail(at, "needs conditions or an exit time, or it would fire on every step");
        c.transitions.push_back(std::move(tr));
    }
}

}  // namespace

// Exact, case-sensitive search from the front. The index stays right only while the vector is not
// reordered.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& path) {
    return FromJson(JsonAssetFile::ParseText(text, path), path);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& root, const std::string& path) {
    JsonAssetFile f(path);
    f.Object(root, "");
    // A misspelled section such as "transition" fails here instead of being silently ignored.
    // "name" is accepted but not stored.
    for (auto& [key, value] : root.items())
        if (key != "parameters" && key != "states" && key != "transitions" && key != "defaultState" && key != "name")
            f.Fail(key, "unknown member");
    auto c = std::make_shared<AnimatorController>();
    if (auto p = root.find("parameters"); p != root.end()) parseParameters(f, *c, *p);
    auto s = root.find("states");
    if (s == root.end()) f.Fail("", "missing \"states\"");
    parseStates(f, *c, *s);
    // Without this member the default stays at index 0, the first state in the file.
    if (auto d = root.find("defaultState"); d != root.end()) c->defaultState = stateIndex(f, *c, *d, "defaultState", false);
    if (auto t = root.find("transitions"); t != root.end()) parseTransitions(f, *c, *t);
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    AnimAssets::EnsureLoaders();
    return Assets::Load<AnimatorController>(path);
}

}  // namespace platform
