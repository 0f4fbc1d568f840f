// Writes a placeholder tone for every clip of the given lists:
//   veyra_tones <output Audio folder> <list.tsv>...
// Each list has a header line and the columns constant, clipName, folder (SE or BGM).
// Files are rewritten only when their bytes change; tones in the output folders that no
// list names any more are removed.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "tools/WriteIfChanged.h"
#include "tools/tones/ToneSynth.h"

namespace fs = std::filesystem;

using veyra::tools::WriteIfChanged;

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}


}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: veyra_tones <output Audio folder> <list.tsv>...\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::map<std::string, std::set<std::string>> wanted{{"SE", {}}, {"BGM", {}}};
    for (int a = 2; a < argc; ++a) {
        std::ifstream list(argv[a]);
        if (!list) {
            std::cerr << "veyra_tones: can't read " << argv[a] << "\n";
            return 1;
        }
        std::string line;
        std::getline(list, line);  // header
        for (int row = 2; std::getline(list, line); ++row) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) continue;
            auto cells = SplitTabs(line);
            if (cells.size() < 3 || !wanted.count(cells[2])) {
                std::cerr << argv[a] << ":" << row << ": skipped (needs constant, clipName, folder SE or BGM)\n";
                continue;
            }
            if (veyra::tones::IsUnsafeClipName(cells[1])) {
                std::cerr << argv[a] << ":" << row << ": skipped unsafe clip name '" << cells[1] << "'\n";
                continue;
            }
            wanted[cells[2]].insert(cells[1]);
        }
    }
    int failures = 0;
    for (const auto& [folder, names] : wanted) {
        fs::path dir = root / folder;
        fs::create_directories(dir);
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".wav" && !names.count(entry.path().stem().string())) fs::remove(entry.path());
        for (const auto& name : names)
            if (!WriteIfChanged(dir / (name + ".wav"), veyra::tones::MakeToneWav(name, folder))) {
                std::cerr << "veyra_tones: can't write " << (dir / (name + ".wav")) << "\n";
                ++failures;
            }
    }
    return failures ? 1 : 0;
}
