/*
 * Keeps one process-wide table of host functions, keyed by three strings, and runs them on
 * request. Registering, withdrawing, clearing, querying and looking up all take the table's mutex,
 * while the function itself runs after the mutex is released. addDiamond goes the other way: the
 * host calls it, and it leaves a flag on the canvas.
 */
#include "shell/JavaBridge.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "canvas/Catdisp.h"
#include "engine/Log.h"

namespace {

using Key = std::tuple<std::string, std::string, std::string>;

struct Registry {
    std::mutex mutex;
    std::map<Key, JavaBridge::StaticMethod> methods;
};

Registry& registry() {
    static Registry* r = new Registry();  // never destroyed: the host may call during exit
    return *r;
}

// A std::string cannot be built from a null pointer, so null becomes an empty string; null and ""
// therefore name the same key.
Key keyOf(const char* classPath, const char* name, const char* signature) {
    return Key(classPath ? classPath : "", name ? name : "", signature ? signature : "");
}

// The method, or an empty function (and a log line) when it is not offered.
JavaBridge::StaticMethod find(const char* classPath, const char* name, const char* signature) {
    Registry& r = registry();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.methods.find(keyOf(classPath, name, signature));
        // Returned by value: the caller's copy stays callable even if another thread withdraws or
        // replaces the entry once the lock is gone.
        if (it != r.methods.end()) return it->second;
    }
    eng::log("JavaBridge: no static method %s.%s%s", classPath ? classPath : "", name ? name : "",
             signature ? signature : "");
    return JavaBridge::StaticMethod();
}

}  // namespace

void JavaBridge::registerStaticMethod(const char* classPath, const char* name, const char* signature,
                                      StaticMethod method) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // An empty function erases the entry instead of being stored, so hasStaticMethod only has to
    // count keys.
    if (method)
        r.methods[keyOf(classPath, name, signature)] = std::move(method);
    else
        r.methods.erase(keyOf(classPath, name, signature));
}

void JavaBridge::registerVoidMethod(const char* name, std::function<void()> method) {
    StaticMethod wrapped;
    // The test matters: a lambda around a null function would itself be non-null, so the method
    // would be registered instead of withdrawn, and calling it would throw.
    if (method) wrapped = [m = std::move(method)] {
        m();
        return 0;
    };
    registerStaticMethod(kActivityClass, name, "()V", std::move(wrapped));
}

void JavaBridge::registerIntMethod(const char* name, std::function<int()> method) {
    // No wrapper is needed, as the types match; a null function arrives as null and withdraws the
    // entry.
    registerStaticMethod(kActivityClass, name, "()I", std::move(method));
}

void JavaBridge::clearStaticMethods() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.methods.clear();
}

bool JavaBridge::hasStaticMethod(const char* classPath, const char* name, const char* signature) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.methods.count(keyOf(classPath, name, signature)) != 0;
}

bool JavaBridge::callStaticVoidMethod(const char* classPath, const char* name, const char* signature) {
    StaticMethod method = find(classPath, name, signature);
    if (!method) return false;
    method();  // called outside the lock: the method may register or call others
    return true;
}

bool JavaBridge::callStaticIntMethod(const char* classPath, const char* name, int& result, const char* signature) {
    StaticMethod method = find(classPath, name, signature);
    // On a miss the result is left untouched, so the caller must set its own default.
    if (!method) return false;
    result = method();
    return true;
}

void addDiamond() {
    eng::log("success view the vedio.\n");
    if (!disp) {
        eng::log("addDiamond: no canvas yet; the video is not granted");
        return;
    }
    // A flag, not a counter: two calls before the next tick make one grant.
    disp->isRewardVideoDone.store(1, std::memory_order_release);
}
