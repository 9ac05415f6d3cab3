#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/TempFolder.h"
#include "support/ChildProcess.h"

// The server's own program, on free ports.
class ServerProgram {
public:
    // With these lines of configuration, and these arguments beside the data folder and the free ports.
    explicit ServerProgram(const std::string& config = "", const std::vector<std::string>& arguments = {});

    const std::filesystem::path& Data() const { return data_.Path(); }
    pid_t Id() const { return process_->Id(); }

    std::string url;
    std::string rooms;

private:
    TempFolder data_;
    std::optional<ChildProcess> process_;
};
