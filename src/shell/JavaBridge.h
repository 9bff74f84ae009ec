#pragma once
// The game's side of the host bridge. The host offers static methods of its
// activity class, looked up by (class path, method name, signature); on the
// desktop the host registers plain functions in their place. A method the
// host does not offer is not called: the call answers false and logs the miss.
// The host calls back through addDiamond() when a rewarded video was watched.
#include <functional>

class JavaBridge {
public:
    // Class path of the host's activity class.
    static constexpr const char* kActivityClass = "org/arpg/game/GameActivity";

    // A static method with no arguments; methods of signature "()V" answer 0.
    using StaticMethod = std::function<int()>;

    // Offers (or replaces) a method; a null method withdraws it.
    static void registerStaticMethod(const char* classPath, const char* name, const char* signature,
                                     StaticMethod method);
    static void registerVoidMethod(const char* name, std::function<void()> method);  // activity class, "()V"
    static void registerIntMethod(const char* name, std::function<int()> method);    // activity class, "()I"
    static void clearStaticMethods();
    static bool hasStaticMethod(const char* classPath, const char* name, const char* signature);

    // Calls the method when it is offered; false (and a log line) when it is not.
    static bool callStaticVoidMethod(const char* classPath, const char* name, const char* signature = "()V");
    static bool callStaticIntMethod(const char* classPath, const char* name, int& result,
                                    const char* signature = "()I");
};

// Native entry of the host: a rewarded video was watched to the end. Sets the
// canvas's video-done flag, which the next tick takes; may be called from any thread.
void addDiamond();
