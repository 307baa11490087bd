/*
 * Wraps the functions of the page's script in C++ types: strings go out as C strings, and text
 * that comes back is copied and freed. Calls in the other direction, when the page goes away or
 * returns, pass through awayHandler, which holds one handler at a time.
 */
#include "engine/platform/web/Page.h"

#include <cstdlib>
#include <sstream>

// In Page.js.
extern "C" {
void kb_unlock_sound();
void kb_pause_sound(int paused);
void kb_watch_away(void (*callback)(int away));
void kb_catch_back();
void kb_hear_back(int heard);
int kb_take_back_presses();
// The caller owns the returned text and must free it; null means that there is none.
char* kb_read_storage(const char* key);
int kb_write_storage(const char* key, const char* text);
char* kb_kept_keys();
void kb_forget_kept(const char* key);
void kb_fetch(const char* path);
void kb_open_address(const char* address);
void kb_show_failure(const char* sentence);
void kb_show_game();
}

namespace kb::page {
namespace {

void (*awayHandler)(bool away) = nullptr;

void OnAwayChanged(int away) {
    awayHandler(away != 0);
}

}  // namespace

void UnlockSoundOnFirstTouch() {
    kb_unlock_sound();
}

void SetSoundPaused(bool paused) {
    kb_pause_sound(paused);
}

void WatchAway(void (*onChange)(bool away)) {
    // Set before the watch starts, because OnAwayChanged calls it without checking for null.
    awayHandler = onChange;
    kb_watch_away(OnAwayChanged);
}

void CatchBackKey() {
    kb_catch_back();
}

void HearBackKey(bool heard) {
    kb_hear_back(heard);
}

int TakeBackPresses() {
    return kb_take_back_presses();
}

std::string ReadKept(const std::string& key) {
    char* text = kb_read_storage(key.c_str());
    if (!text) return {};
    std::string kept = text;
    std::free(text);
    return kept;
}

bool Keep(const std::string& key, const std::string& text) {
    return kb_write_storage(key.c_str(), text.c_str()) != 0;
}

std::vector<std::string> KeptKeys() {
    char* text = kb_kept_keys();
    std::istringstream lines(text);
    // The stream holds its own copy, so the text can go before the lines are read.
    std::free(text);
    std::vector<std::string> keys;
    for (std::string key; std::getline(lines, key);) keys.push_back(key);
    return keys;
}

void Forget(const std::string& key) {
    kb_forget_kept(key.c_str());
}

void Fetch(const std::string& path) {
    // The pointer is good only while the caller's string lives, so the path has to be read before
    // this call returns, even though the fetching goes on afterwards.
    kb_fetch(path.c_str());
}

void OpenAddress(const std::string& address) {
    kb_open_address(address.c_str());
}

void ShowFailure(const std::string& sentence) {
    kb_show_failure(sentence.c_str());
}

void ShowGame() {
    kb_show_game();
}

}  // namespace kb::page
