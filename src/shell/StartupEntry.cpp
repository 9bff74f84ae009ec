#include "shell/StartupEntry.h"

#include "engine/Display.h"
#include "shell/GameApplication.h"

namespace {
GameApplication* application = nullptr;
}

void gameStartupEntry(int frameWidth, int frameHeight) {
    // The host calls again when it re-creates its drawing surface: nothing to redo.
    if (application) return;
    eng::Display::getInstance()->setFrameSize(frameWidth, frameHeight);
    application = new GameApplication();
    application->run();
}

GameApplication* gameApplication() { return application; }

void gameShutdown() {
    if (!application) return;
    // Releasing the scene destroys the engine layer, which deletes the canvas
    // and the drawing interface.
    eng::Display::getInstance()->reset();
    delete application;
    application = nullptr;
}
