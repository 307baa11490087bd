#pragma once

#include <string>
#include <vector>

// What the game asks of the page around it. Only the browser's back end uses it.
namespace kb::page {

// The sound waits for the first touch or key, as browsers require; this listens for it.
void UnlockSoundOnFirstTouch();
// A hidden page is silent.
void SetSoundPaused(bool paused);

// The page is away from the player while it is hidden, and while its cover asks for the device on its side.
// The handler hears each change.
void WatchAway(void (*onChange)(bool away));

// The device's back key takes a mark in the page's history, which is put back while the app hears the key. While it
// does not, the key leaves the page.
void CatchBackKey();
void HearBackKey(bool heard);
int TakeBackPresses();

// The browser's storage, which outlives the page. Empty if there is nothing, or no storage.
std::string ReadKept(const std::string& key);
// False if the browser refuses.
bool Keep(const std::string& key, const std::string& text);
// Every key that the page keeps; and forgetting one of them.
std::vector<std::string> KeptKeys();
void Forget(const std::string& key);

// Starts bringing a file under assets/ from beside the page into the file system, where it is read as any other.
void Fetch(const std::string& path);
void OpenAddress(const std::string& address);

// Takes the game off the page and shows one sentence instead.
void ShowFailure(const std::string& sentence);
// Tells the page that the game is on: it takes the progress bar away.
void ShowGame();

}  // namespace kb::page
