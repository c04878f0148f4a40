#include "desktop/AndroidClasses.h"

#include "desktop/Identity.h"
#include "engine/core/Error.h"
#include "engine/host/Application.h"

namespace Desktop {
namespace {

using namespace Engine::Bridge;
using Method = std::function<Value(const Arguments&)>;

ObjectPtr WithMethods(decltype(Object::methods) methods) {
    return std::make_shared<Object>(Object{.methods = std::move(methods)});
}

ObjectPtr WithFields(decltype(Object::fields) fields) {
    return std::make_shared<Object>(Object{.fields = std::move(fields)});
}

Method Returning(Value value) {
    return [value](const Arguments&) { return value; };
}

const std::string& TextOf(const Value& value) {
    return std::get<std::string>(value);
}

const Object& ObjectOf(const Value& value) {
    const ObjectPtr& object = std::get<ObjectPtr>(value);
    if (!object)
        throw Engine::Error("the phone was passed no object");
    return *object;
}

// A query about one package, which fails for any but our own.
Method AboutPackage(ObjectPtr answer) {
    return [answer](const Arguments& arguments) {
        if (TextOf(arguments.at(0)) != PACKAGE_NAME)
            throw Engine::Error("no package {} is installed", TextOf(arguments.at(0)));
        return answer;
    };
}

ObjectPtr NewIntent(const Value& action, const Value& data) {
    ObjectPtr intent = WithFields({{"action", action}, {"data", data}, {"category", {}}, {"flags", 0}});
    const auto setter = [weakIntent = std::weak_ptr(intent)](std::string field) -> Method {
        return [weakIntent, field](const Arguments& arguments) {
            ObjectPtr self(weakIntent);
            self->fields[field] = arguments.at(0);
            return self;
        };
    };
    intent->methods = {{"addCategory", setter("category")}, {"setFlags", setter("flags")}};
    return intent;
}

ObjectPtr PackageManager() {
    const auto launchIntent = [](const Arguments& arguments) {
        return TextOf(arguments.at(0)) == PACKAGE_NAME ? NewIntent("android.intent.action.MAIN", "") : nullptr;
    };
    return WithMethods({
        {"getApplicationInfo", AboutPackage(WithFields({{"packageName", PACKAGE_NAME}}))},
        {"getApplicationLabel", Returning(APPLICATION_NAME)},
        {"getPackageInfo", AboutPackage(WithFields({{"versionName", Engine::Application::Version()}}))},
        {"getLaunchIntentForPackage", launchIntent},
    });
}

ObjectPtr Activity(const AndroidEffects& effects) {
    const auto setPrimaryClip = [effects](const Arguments& arguments) {
        effects.setClipboard(TextOf(ObjectOf(arguments.at(0)).Field("text")));
        return Value();
    };
    const auto systemService = [clipboard = WithMethods({{"setPrimaryClip", setPrimaryClip}})](const Arguments& name) {
        return TextOf(name.at(0)) == "clipboard" ? clipboard : nullptr;
    };
    const auto runOnUiThread = [](const Arguments& arguments) {
        Engine::Call(std::get<Action>(arguments.at(0)));
        return Value();
    };
    const auto startActivity = [effects](const Arguments& arguments) {
        effects.startActivity(ObjectOf(arguments.at(0)));
        return Value();
    };
    return WithMethods({
        {"getPackageName", Returning(PACKAGE_NAME)},
        {"getPackageManager", Returning(PackageManager())},
        {"getApplicationContext", [](const Arguments&) { return CurrentActivity(); }},
        {"getSystemService", systemService},
        {"runOnUiThread", runOnUiThread},
        {"startActivity", startActivity},
    });
}

Value NewPlainTextClip(const Arguments& arguments) {
    return WithFields({{"label", arguments.at(0)}, {"text", arguments.at(1)}});
}

Value UriFromParts(const Arguments& arguments) {
    return WithFields({{"text", TextOf(arguments.at(0)) + ":" + TextOf(arguments.at(1))}});
}

Value IntentForUri(const Arguments& arguments) {
    return NewIntent(arguments.at(0), ObjectOf(arguments.at(1)).Field("text"));
}

} // namespace

void RegisterAndroidClasses(const AndroidEffects& effects) {
    SetCurrentActivity(Activity(effects));
    RegisterClass("android.content.ClipData", WithMethods({{"newPlainText", NewPlainTextClip}}));
    RegisterClass("android.net.Uri", WithMethods({{"fromParts", UriFromParts}}));
    RegisterClass("android.content.Intent", WithMethods({{"new", IntentForUri}}));
}

} // namespace Desktop
