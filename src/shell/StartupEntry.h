#pragma once
// The host's one call into the game at start-up: the device's frame size in
// pixels. Only the first call starts the game; later calls (the host
// re-creating its drawing surface) do nothing.
void gameStartupEntry(int frameWidth, int frameHeight);

class GameApplication;
// The application object made by the first start-up call; null before it.
GameApplication* gameApplication();

// Ends the game that gameStartupEntry started (the host's exit, and tests
// that start a fresh game): the scene, the engine layer, the canvas and the
// drawing interface go; the next gameStartupEntry starts again.
void gameShutdown();
