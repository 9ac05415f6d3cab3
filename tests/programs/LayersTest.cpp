/*
 * Reads the sources under src and fails on an include that the table of layers does not permit,
 * taking a file's layer from its top folder. Lines are scanned as plain text, so includes in
 * inactive preprocessor branches count too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

// The lists are not transitive: scene may use game, which may use wire, but scene itself may not
// include wire.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"wire", {}},
    {"platform", {}},
    {"server", {"wire", "items"}},  // the last is baked
    {"standins", {"platform"}},
    {"desktop", {"platform", "wire"}},
    {"game", {"platform", "wire", "texts", "items"}},  // the last two are baked
    {"scene", {"game", "platform"}},
    {"app", {"scene", "game", "desktop", "standins", "server", "platform", "wire"}},
    {"mains", {"app", "server", "platform"}},
};

// Each #include of a file with its opening mark: "platform/Scene.h or <vector.
std::vector<std::string> IncludesOf(const fs::path& file) {
    constexpr std::string_view kInclude = "#include ";
    std::vector<std::string> includes;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(kInclude)) continue;
        line.erase(0, kInclude.size());
        // The search starts at 1 to pass over the opening quote, which is itself one of the
        // characters looked for.
        includes.push_back(line.substr(0, line.find_first_of("\">", 1)));
    }
    return includes;
}

bool IsAllowed(const std::string& layer, const std::string& include) {
    // A header such as vector has neither dot nor slash and is open to any layer, while
    // sys/socket.h is refused to game and scene.
    const bool is_standard = include.starts_with('<') && include.find_first_of("./") == std::string::npos;
    if (include.starts_with('<')) return is_standard || (layer != "game" && layer != "scene");
    const std::string target = include.substr(1, include.find('/') - 1);
    return target == layer || kMayInclude.at(layer).contains(target);
}

TEST(Layers, IncludesPointOneWay) {
    const fs::path sources = BRAKKO_SOURCE_DIR "/src";
    std::set<std::string> layers_seen;
    for (const fs::path& file : fs::recursive_directory_iterator(sources)) {
        if (file.extension() != ".h" && file.extension() != ".cpp") continue;
        const std::string layer = *file.lexically_relative(sources).begin();
        ASSERT_TRUE(kMayInclude.contains(layer)) << "a new layer: " << file;
        layers_seen.insert(layer);
        for (const std::string& include : IncludesOf(file)) {
            EXPECT_TRUE(IsAllowed(layer, include)) << file << " includes " << include.substr(1);
        }
    }
    // The layers seen are all in the table, so equal counts mean that no entry is without files.
    EXPECT_EQ(layers_seen.size(), kMayInclude.size());
}

}  // namespace
