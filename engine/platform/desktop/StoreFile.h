#pragma once

#include <filesystem>
#include <optional>

namespace kb {

// Keeps the store in a file for as long as it lives. Trouble with the file is reported once, and the app plays on.
class StoreFile {
public:
    // In the user's configuration directory; none for a user without a home.
    static std::optional<std::filesystem::path> DefaultPath();

    // Fills the store from the file, or through the link that the path is, whose target stays the file.
    // Text that makes no sense is set aside beside it, with the time in its name, and the store starts empty.
    // A file that cannot be read, or that is no plain file, is reported and left alone: the store starts empty and
    // nothing is saved in this run. Without a path nothing is kept at all.
    explicit StoreFile(std::optional<std::filesystem::path> path);
    StoreFile(const StoreFile&) = delete;
    ~StoreFile();

    // Call it in every frame, with the frame's duration: it saves soon after a change.
    void Update(float seconds);

private:
    void Load();
    void SetAside();
    void Save();

    std::filesystem::path path_;
    bool keeps_ = true;
    int savedRevision_ = 0;
    float unsavedFor_ = 0;
    bool complained_ = false;
};

}  // namespace kb
