#pragma once

#include <filesystem>

namespace kb {

// Keeps the store in a file for as long as it lives. Trouble with the file is reported once, and the app plays on.
class StoreFile {
public:
    // In the user's configuration directory.
    static std::filesystem::path DefaultPath();

    // Fills the store from the file. A damaged one is set aside as "<path>.damaged".
    explicit StoreFile(std::filesystem::path path);
    StoreFile(const StoreFile&) = delete;
    ~StoreFile();

    // Call it in every frame, with the frame's duration: it saves soon after a change.
    void Update(float seconds);

private:
    void Load();
    void Save();

    std::filesystem::path path_;
    int savedRevision_ = 0;
    float unsavedFor_ = 0;
    bool complained_ = false;
};

}  // namespace kb
