/*
 * Holds the file helpers and the located error that the bakers share; files are read and written
 * whole, as raw bytes, and one that can't be opened for reading or written out is thrown with its
 * path.
 */
#include "bake/Bake.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace bake {

Error::Error(const std::filesystem::path& file, int line, std::string_view what)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, what)) {}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteIfChanged(const std::filesystem::path& file, std::string_view bytes) {
    if (std::filesystem::exists(file) && ReadFile(file) == bytes) return;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush pushes buffered bytes out here, as a failure in the stream's destructor would go
    // unnoticed.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake
