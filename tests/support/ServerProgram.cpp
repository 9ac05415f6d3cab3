#include "support/ServerProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

std::string PortOf(const std::string& address) { return address.substr(address.rfind(':') + 1); }

}  // namespace

ServerProgram::ServerProgram(const std::string& config, const std::vector<std::string>& arguments)
    : arguments_(arguments) {
    std::ofstream(data_.Path() / "config.toml") << config;
    Launch("0", "0");
}

void ServerProgram::Start() { Launch(PortOf(url), PortOf(rooms)); }

void ServerProgram::Freeze() { kill(Id(), SIGSTOP); }

void ServerProgram::Thaw() { kill(Id(), SIGCONT); }

void ServerProgram::Launch(const std::string& http_port, const std::string& rooms_port) {
    process_.reset();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    // Made before the fork, which may come while the game's threads run: the child only calls exec.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brakko-server");
    const std::filesystem::path config_file = data_.Path() / "config.toml";
    std::vector<const char*> argv = {"brakko-server",    "--data",          data_.Path().c_str(),
                                     "--port",           http_port.c_str(), "--rooms-port",
                                     rooms_port.c_str(), "--config",        config_file.c_str()};
    for (const std::string& argument : arguments_) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    process_.emplace([&] {
        dup2(ends[1], STDOUT_FILENO);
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
