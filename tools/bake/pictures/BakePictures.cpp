/*
 * Bakes the art sources into packed sheets, or paints a chosen few for viewing. BakeAll handles
 * the sources in parallel, and each yields a Receipt that lists its sheets and indexed sprites,
 * either fresh or read back from the last run. The index and the clean-up work from these receipts
 * alone, so a source that was skipped counts just like one that was drawn. The index is written
 * before the clean-up, and a clash of names there stops the run before anything is removed.
 */
#include <fmt/format.h>

#include <atomic>
#include <future>
#include <set>
#include <sstream>
#include <thread>

#include "bake/Bake.h"
#include "bake/pictures/ContactSheet.h"
#include "bake/pictures/Gif.h"
#include "bake/pictures/Painter.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// What one source gave when it was last baked, kept so that an unchanged source is not drawn again.
struct Receipt {
    // The file holds this on its first line, then the sheets and the index lines, one to a line.
    std::string fingerprint;
    std::vector<std::string> sheets;
    // A sheet's path, a tab and a sprite's name. The tab is what Read goes by to tell these from
    // sheets, so a sheet's path must not contain one.
    std::vector<std::string> index_lines;

    static Receipt Read(const fs::path& file) {
        Receipt receipt;
        // A missing file gives an empty fingerprint, which matches no real one, so the source gets
        // baked.
        std::istringstream lines(fs::exists(file) ? ReadFile(file) : "");
        std::getline(lines, receipt.fingerprint);
        for (std::string line; std::getline(lines, line);) {
            (line.find('\t') == line.npos ? receipt.sheets : receipt.index_lines).push_back(line);
        }
        return receipt;
    }

    void Write(const fs::path& file) const {
        std::string text = fingerprint + "\n";
        for (const std::string& sheet : sheets) text += sheet + "\n";
        for (const std::string& line : index_lines) text += line + "\n";
        WriteIfChanged(file, text);
    }
};

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directories are listed in no fixed order. Sorting keeps the index the same from run to run
    // and settles which of two clashing sources is named as the first.
    std::ranges::sort(files);
    return files;
}

// Runs work for each index below count. Workers draw the next index from a shared counter, so a
// slow item does not hold up the others. Calls overlap, so each may write only to what belongs to
// its own index, as the callers do with presized vectors.
template <class Work>
void InParallel(size_t count, Work work) {
    // Declared ahead of the workers so that it outlives them: if a get throws, the destructors of
    // the remaining futures still wait for threads that use the counter.
    std::atomic<size_t> next = 0;
    // The number of hardware threads may be reported as 0 when it is unknown.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < count; i = next++) work(i);
        });
    }
    // Waits for each worker and rethrows an exception from its work.
    for (auto& worker : workers) worker.get();
}

class PictureBake {
public:
    explicit PictureBake(const Job& job) : job_(job), art_(job.content / "art"), pictures_(job.out / "pictures") {}

    void BakeAll() const {
        std::vector<fs::path> sources = FilesBelow(art_);
        std::erase_if(sources, [](const fs::path& file) { return file.extension() != ".art"; });
        std::vector<Receipt> receipts(sources.size());
        InParallel(sources.size(), [&](size_t i) { receipts[i] = BakeSource(sources[i]); });
        WriteIndex(sources, receipts);
        RemoveLeftovers(receipts);
        // Receipts hold no pixels, so the contact sheets need all the sources painted again.
        if (!job_.sheets.empty()) WriteContactSheets(PaintAll(sources), job_.sheets);
    }

    void View() const { WriteView(PaintAll(job_.view), job_.only, job_.zoom, job_.sheets / "view.png"); }

private:
    // The path below the art folder without its extension, so fighters/wolf.art becomes
    // fighters/wolf on any platform.
    std::string NameOf(const fs::path& source) const {
        return fs::relative(source, art_).replace_extension().generic_string();
    }

    std::vector<Item> PaintAll(const std::vector<fs::path>& sources) const {
        std::vector<Item> items(sources.size());
        InParallel(sources.size(),
                   [&](size_t i) { items[i] = Painter::Paint(Script::Load(art_, sources[i]), NameOf(sources[i])); });
        return items;
    }

    // A rebuilt baker may draw differently, so its own age counts as well.
    static std::string Fingerprint(const Script& script) {
        // On Linux this path leads to the running executable, whose write time changes with a
        // rebuild.
        return fmt::format("{:x} {:x}", std::hash<std::string>()(script.text),
                           fs::last_write_time("/proc/self/exe").time_since_epoch().count());
    }

    bool IsBaked(const std::string& sheet) const {
        return fs::exists(pictures_ / (sheet + ".png")) && fs::exists(pictures_ / (sheet + ".sheet"));
    }

    // Gives the old receipt back if neither the script nor the baker has changed and the sheets
    // are still there. Otherwise it paints, writes and records everything anew.
    Receipt BakeSource(const fs::path& source) const {
        const Script script = Script::Load(art_, source);
        const fs::path receipt_file = job_.out / "picture-receipts" / (NameOf(source) + ".txt");
        const Receipt before = Receipt::Read(receipt_file);
        Receipt receipt{Fingerprint(script)};
        const auto is_baked = [&](const std::string& sheet) { return IsBaked(sheet); };
        if (before.fingerprint == receipt.fingerprint && std::ranges::all_of(before.sheets, is_baked)) return before;

        for (const Sheet& sheet : Painter::Paint(script, NameOf(source)).sheets) {
            const PackedSheet packed = Pack(sheet);
            WriteIfChanged(pictures_ / (sheet.path + ".png"), packed.png);
            WriteIfChanged(pictures_ / (sheet.path + ".sheet"), packed.description);
            if (std::ranges::count(sheet.notes, "gif")) {
                WriteIfChanged(pictures_ / (sheet.path + ".gif"), AnimatedGif(sheet));
            }
            receipt.sheets.push_back(sheet.path);
            for (const Picture& picture : sheet.pictures) {
                if (picture.indexed) receipt.index_lines.push_back(sheet.path + "\t" + picture.name);
            }
        }
        // Comes last, so that a failure halfway leaves no receipt claiming that the source is
        // done.
        receipt.Write(receipt_file);
        return receipt;
    }

    // Joins the index lines of all sources and makes sure that no sheet or sprite has two owners.
    // Skipped sources take part as well, so a new sprite is also checked against pictures that
    // were not redrawn.
    void WriteIndex(const std::vector<fs::path>& sources, const std::vector<Receipt>& receipts) const {
        std::map<std::string, fs::path> owners;
        std::string index;
        for (size_t i = 0; i < sources.size(); ++i) {
            // The prefix in what keeps sheets and sprites apart, so a sheet and a sprite may share
            // a name.
            const auto claim = [&](const std::string& what) {
                // When the name is taken, emplace leaves the first owner in place and returns it
                // for the message.
                const auto [owner, fresh] = owners.emplace(what, sources[i]);
                if (!fresh) throw Error(sources[i], 1, fmt::format("{} is also in {}", what, owner->second.string()));
            };
            for (const std::string& sheet : receipts[i].sheets) claim("the sheet " + sheet);
            for (const std::string& line : receipts[i].index_lines) {
                claim("the sprite " + line.substr(line.find('\t') + 1));
                index += line + "\n";
            }
        }
        WriteIfChanged(pictures_ / "index.txt", index);
    }

    void RemoveLeftovers(const std::vector<Receipt>& receipts) const {
        // Paths without extensions: one entry covers the .png, .sheet and .gif of a sheet, and
        // this first one covers index.txt.
        std::set<fs::path> wanted{pictures_ / "index"};
        for (const Receipt& receipt : receipts) {
            for (const std::string& sheet : receipt.sheets) wanted.insert(pictures_ / sheet);
        }
        for (const fs::path& file : FilesBelow(pictures_)) {
            if (!wanted.contains(file.parent_path() / file.stem())) fs::remove(file);
        }
    }

    const Job& job_;
    fs::path art_, pictures_;
};

}  // namespace

void BakePictures(const Job& job) {
    const PictureBake bake(job);
    job.view.empty() ? bake.BakeAll() : bake.View();
}

}  // namespace bake
