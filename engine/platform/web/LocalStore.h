#pragma once

namespace kb {

// Keeps the store in the browser's storage for as long as it lives, so that it outlives a reload.
// A browser that refuses is reported once, and the app plays on.
class LocalStore {
public:
    // Fills the store from what was kept. Damaged text is set aside, and the store starts with the defaults.
    LocalStore();
    LocalStore(const LocalStore&) = delete;

    // Call it in every frame, with the frame's duration: it saves soon after a change.
    void Update(float seconds);
    // Saves any change now, as when the page is hidden and may never come back.
    void Flush();

private:
    void Save();

    int savedRevision_ = 0;
    float unsavedFor_ = 0;
    bool complained_ = false;
};

}  // namespace kb
