#include "support/ServerProgram.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

ServerProgram::ServerProgram(const std::string& config, const std::vector<std::string>& arguments) {
    const std::filesystem::path config_file = data_.Path() / "config.toml";
    std::ofstream(config_file) << config;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    process_.emplace([&] {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brakko-server");
        dup2(ends[1], STDOUT_FILENO);
        std::vector<const char*> argv = {"brakko-server", "--data", data_.Path().c_str(), "--port",           "0",
                                         "--rooms-port",  "0",      "--config",           config_file.c_str()};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        execv(program.c_str(), const_cast<char* const*>(argv.data()));
    });
    close(ends[1]);

    FILE* output = fdopen(ends[0], "r");
    char http_address[100], rooms_address[100];
    const int found = std::fscanf(output, "listening on %99s and for rooms on %99s", http_address, rooms_address);
    std::fclose(output);
    if (found != 2) throw std::runtime_error("the server did not start");
    url = http_address;
    rooms = rooms_address;
}
