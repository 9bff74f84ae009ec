#pragma once
// The application delegate: the game derives from it. The host creates the
// one instance, calls run() once (which calls didFinishLaunching), and
// forwards going to the background and coming back.
namespace eng {

class Application {
public:
    // Name of the notification posted after the foreground call-back.
    static constexpr const char* kForegroundNotification = "event_come_to_foreground";

    Application();
    virtual ~Application();
    // The instance alive, or null.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Calls applicationDidFinishLaunching the first time only; answers its result
    // (later calls answer the first result).
    bool run();
    bool hasLaunched() const { return launched_; }
    // From the host.
    void enterBackground();
    // Calls applicationWillEnterForeground, then posts kForegroundNotification.
    void enterForeground();

private:
    bool launched_ = false;
    bool launchResult_ = false;
};

}  // namespace eng
