/*
 * Keeps a pointer to the application constructed last and passes the host's launch, background and
 * foreground calls on to the game's overrides.
 */
#include "engine/Application.h"

#include "engine/NotificationCenter.h"

namespace eng {

namespace {
Application* g_app = nullptr;
}

Application::Application() { g_app = this; }

Application::~Application() {
    // An older instance being destroyed must not unhook a newer one.
    if (g_app == this) g_app = nullptr;
}

Application* Application::getInstance() { return g_app; }

bool Application::run() {
    if (!launched_) {
        // Set before the call-back, so a nested run() cannot launch twice.
        launched_ = true;
        launchResult_ = applicationDidFinishLaunching();
    }
    return launchResult_;
}

void Application::enterBackground() { applicationDidEnterBackground(); }

void Application::enterForeground() {
    applicationWillEnterForeground();
    NotificationCenter::getInstance()->postNotification(kForegroundNotification);
}

}  // namespace eng
