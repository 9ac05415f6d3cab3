#pragma once

#include <optional>
#include <string>

#include "drive/TempFolder.h"
#include "support/ChildProcess.h"

// The server's own program, on free ports.
class ServerProgram {
public:
    ServerProgram();

    std::string url;
    std::string rooms;

private:
    TempFolder data_;
    std::optional<ChildProcess> process_;
};
