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

    // Killed, as by a crash or a power cut; Start runs it again on the same folder and ports.
    void Stop() { process_.reset(); }
    void Start();
    // Stopped and continued: it takes connections that it does not answer.
    void Freeze();
    void Thaw();

    std::string url;
    std::string rooms;

private:
    void Launch(const std::string& http_port, const std::string& rooms_port);

    TempFolder data_;
    std::vector<std::string> arguments_;
    std::optional<ChildProcess> process_;
};
