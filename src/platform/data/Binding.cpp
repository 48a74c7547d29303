/*
 * Reads bindings from scene data and carries them out. While loading, each field's reader checks
 * itself against the ones read before it, so mistakes surface with their place in the file. At run
 * time Invoke looks up the target and its component afresh on each call, since either may have
 * gone in the meantime, and hands the call to the engine by method name.
 */
#include "platform/data/Binding.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/JsonFieldReader.h"

namespace platform::data {

namespace {

// Takes the first live component whose type name matches exactly; one already being destroyed is
// passed over.
Component* findComponent(const GameObject& go, const std::string& type) {
    for (auto& c : go.components())
        if (!c->destroying() && c->typeName() == type) return c.get();
    return nullptr;
}

const MethodInfo* methodOf(const Binding& b) {
    const TypeInfo* info = TypeRegistry::instance().find(b.component);
    return info ? info->method(b.method) : nullptr;
}

void readComponent(void* self, FieldReader& r) {
    auto& b = *static_cast<Binding*>(self);
    ReadField(r, b.component);
    auto* json = dynamic_cast<JsonFieldReader*>(&r);
    // The checks need a place to report, which only the JSON reader has.
    if (!json) return;
    if (!TypeRegistry::instance().find(b.component)) json->Fail("unknown component type \"" + b.component + "\"");
    if (GameObject* go = b.target.get(); go && !findComponent(*go, b.component))
        json->Fail("no " + b.component + " on \"" + go->name() + "\"");
}

void readMethod(void* self, FieldReader& r) {
    auto& b = *static_cast<Binding*>(self);
    ReadField(r, b.method);
    auto* json = dynamic_cast<JsonFieldReader*>(&r);
    const TypeInfo* info = TypeRegistry::instance().find(b.component);
    // With an unknown component there is nothing to check against; readComponent has already
    // reported that case.
    if (json && info && !info->method(b.method)) json->Fail(b.component + " has no method \"" + b.method + "\"");
}

void readArg(void* self, FieldReader& r) {
    auto& b = *static_cast<Binding*>(self);
    auto* json = dynamic_cast<JsonFieldReader*>(&r);
    if (!json) return;
    const MethodInfo* m = methodOf(b);
    // With an int method, 3 is read as an int; with no method found, the JSON type decides.
    json->ReadMethodArg(b.arg, b.objectArg, m ? &m->arg : nullptr);
}

}  // namespace

Binding::Binding(Ref<GameObject> target_, std::string component_, std::string method_, MethodArg arg_)
    : target(std::move(target_)), component(std::move(component_)), method(std::move(method_)), arg(std::move(arg_)) {
    // Invoke takes an object argument from objectArg, so a binding built in code has to fill it
    // too.
    if (auto* g = std::get_if<GameObject*>(&arg)) objectArg = *g;
}

void Binding::Describe(StructFields<Binding>& f) {
    f.Field("target", &Binding::target);
    // The order matters: component is checked against target, method against component, and arg is
    // typed by method.
    f.fields.push_back({"component", readComponent});
    f.fields.push_back({"method", readMethod});
    f.fields.push_back({"arg", readArg});
}

bool Binding::Invoke() const {
    GameObject* go = target.get();
    if (!go) {
        Log::Warning("binding " + component + "." + method + ": the target is missing");
        return false;
    }
    Component* c = findComponent(*go, component);
    if (!c) {
        Log::Error("binding " + component + "." + method + ": no " + component + " on \"" + go->name() + "\"");
        return false;
    }
    MethodArg a = arg;
    // The raw pointer in arg may dangle after the object is destroyed, so the call uses what the
    // Ref gives now.
    if (std::holds_alternative<GameObject*>(a)) a = objectArg.get();
    return Engine::CallMethod(*c, method, a);
}

void Binding::InvokeAll(const std::vector<Binding>& bindings) {
    // A binding that returns false does not stop the ones after it.
    for (auto& b : bindings) b.Invoke();
}

}  // namespace platform::data
