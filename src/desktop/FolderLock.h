#pragma once

#include <filesystem>

// Keeps a second game out of a data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    // Makes the folder if need be. Throws when another game holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};
