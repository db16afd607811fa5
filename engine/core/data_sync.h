#pragma once
// In a browser page the data folder lives in memory and reaches the browser's storage
// (IndexedDB) only when it is copied there; elsewhere a file is kept once it is written.

namespace engine {

// Copies the data folder's latest changes to lasting storage, as one whole step, after a file
// there was replaced. Nothing to do outside a browser.
void SyncDataFolder();

}  // namespace engine
