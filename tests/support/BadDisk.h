#pragma once
// Disks that refuse writes through the real system calls, to root as well.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

// While it lives, no file of this process can take another byte.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

// While it lives, the folder and what it holds can be read and not written. No permission binds root, so root acts as
// nobody meanwhile: only for a child process (RunInChild), whose whole user changes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        if (geteuid() == 0) {
            for (const std::filesystem::path& path : Paths()) EXPECT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
            EXPECT_EQ(seteuid(kNobody), 0);
        }
        Permit(std::filesystem::perm_options::remove);
    }
    ~ReadOnlyFolder() {
        Permit(std::filesystem::perm_options::add);
        // The leak check at the child's end needs root's right to look at the process again.
        if (getuid() == 0) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }

private:
    static constexpr uid_t kNobody = 65534;

    std::vector<std::filesystem::path> Paths() const {
        std::vector<std::filesystem::path> paths{folder_};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) paths.push_back(entry);
        return paths;
    }

    void Permit(std::filesystem::perm_options how) const {
        for (const std::filesystem::path& path : Paths()) {
            std::filesystem::permissions(path, std::filesystem::perms::owner_write, how);
        }
    }

    std::filesystem::path folder_;
};
