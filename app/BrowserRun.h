#pragma once

struct GameOptions;

// Starts the game from the browser's frame callbacks and returns at once (the
// browser owns the loop; main must not wait). The saved data is read back
// from IndexedDB first; then each animation frame, or each timer tick when
// the page set Module.gravmoorLoop = "timer", runs one frame. Browser build only.
void startInBrowser(const GameOptions& options);
