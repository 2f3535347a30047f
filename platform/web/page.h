#pragma once
// What the game tells the page it runs in, and what the page asks of the game. The page's side
// is app/web/site/page.js (loading, messages, the back gesture) and platform/web/storage.js (the
// data folder on IndexedDB).

namespace rt::web {

/// The writable data folder: kept in the browser's IndexedDB by storage.js, loaded from there
/// before the game starts and written back soon after every change.
inline constexpr const char* kDataFolder = "/data";

/// Whether what is written to the data folder is kept after the page closes (false when the
/// browser refused its storage: the game then plays from memory, and the page has said so).
bool storageKept();

/// Tells the page that the game's first frame is on screen (it takes its loading cover away).
void firstFrameShown();

}  // namespace rt::web

/// Called by the page for its back gesture or button: the game's back key, as Escape.
extern "C" void doors_back();
