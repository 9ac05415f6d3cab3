/*
 * Parses the command line into one Job and hands it to the baker that the stage names, pictures
 * unless told otherwise. An exception from a baker, such as a mistake in a source, becomes one
 * line on the error stream and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/Bake.h"

int main(int argc, char** argv) {
    bake::Job job{.content = "content", .out = "build/assets"};
    std::string stage = "pictures";
    CLI::App app(
        "Turns the sources in content/ into atlases, clips, audio, text tables, the counts of items and what the "
        "desktop shows of the game.",
        "brakko-bake");
    app.add_option("--content", job.content, "Folder of the sources")->check(CLI::ExistingDirectory);
    app.add_option("--out", job.out, "Folder for the results");
    app.add_option("--stage", stage, "What to bake")
        ->check(CLI::IsMember({"pictures", "audio", "texts", "counts", "desktop"}));
    app.add_option("--release", job.release, "With --stage desktop: the version and the day of its release")
        ->type_name("VERSION DATE");
    app.add_option("--sheets", job.sheets, "Also write labelled contact sheets into this folder");
    app.add_option("--view", job.view, "Only draw these art sources, enlarged, into view.png among the sheets")
        ->check(CLI::ExistingFile);
    app.add_option("--only", job.only, "With --view: a pattern for the names to show");
    app.add_option("--zoom", job.zoom, "With --view: the enlargement")->check(CLI::Range(1, 16));
    app.set_version_flag("--version", "brakko-bake " BRAKKO_VERSION);
    // This macro returns from main by itself after a bad option, --help or --version, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        // The names must match those in the IsMember check above; one added only there would bake
        // nothing and still exit with 0.
        if (stage == "pictures") bake::BakePictures(job);
        if (stage == "audio") bake::BakeAudio(job);
        if (stage == "texts") bake::BakeTexts(job);
        if (stage == "counts") bake::BakeCounts(job);
        if (stage == "desktop") bake::BakeDesktop(job);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
