#include "engine/platform/web/Page.h"

#include <cstdlib>

// In Page.js.
extern "C" {
void kb_unlock_sound();
void kb_pause_sound(int paused);
void kb_catch_back();
int kb_take_back_presses();
char* kb_read_storage(const char* key);
int kb_write_storage(const char* key, const char* text);
void kb_fetch(const char* path);
void kb_open_address(const char* address);
void kb_show_failure(const char* sentence);
void kb_show_game();
}

namespace kb::page {

void UnlockSoundOnFirstTouch() {
    kb_unlock_sound();
}

void SetSoundPaused(bool paused) {
    kb_pause_sound(paused);
}

void CatchBackKey() {
    kb_catch_back();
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

void Fetch(const std::string& path) {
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
