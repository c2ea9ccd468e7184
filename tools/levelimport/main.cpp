// levelimport SOURCE_FOLDER OUTPUT_FOLDER STAMP
//
// Reads the level source and writes the compiled records (see README.md).
// Every record is checked and built in memory first; on any fault nothing
// is written, the fault is printed as one line naming the file and the
// object, and the exit status is 1, which fails the build.

#include "tools/levelimport/DecorPlacement.h"
#include "tools/levelimport/RecordConventions.h"
#include "tools/levelimport/RecordWriter.h"
#include "tools/levelimport/SourceReader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

int fail(std::string const& message) {
    std::fprintf(stderr, "levelimport: %s\n", message.c_str());
    return 1;
}

// Leaves an unchanged file alone so that its object is not rebuilt.
bool writeIfChanged(std::filesystem::path const& path, std::string const& text) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == text) {
                return true;
            }
        }
    }
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return fail("usage: levelimport SOURCE_FOLDER OUTPUT_FOLDER STAMP");
    }
    SourceReader reader(argv[1]);
    std::vector<SourceLevel> levels;
    if (!reader.readAll(levels)) {
        return fail(reader.error());
    }

    const RecordConventions conventions(reader.variantNames());
    for (SourceLevel& level : levels) {
        std::string error;
        std::vector<SourceObject> pieces;
        DecorPlacement placement(level);
        if (!placement.place(pieces, error)) {
            return fail(error);
        }
        if (!pieces.empty()) {
            level.objects.insert(level.objects.end(), pieces.begin(), pieces.end());
            std::stable_sort(level.objects.begin(), level.objects.end(),
                             [](SourceObject const& a, SourceObject const& b) { return a.id < b.id; });
        }
        if (!conventions.apply(level, error)) {
            return fail(error);
        }
    }

    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back("LevelRecords.h", RecordWriter::header(levels));
    files.emplace_back("LevelRecords.cpp", RecordWriter::table(levels));
    for (int part = 0; part < RecordWriter::GroupCount; ++part) {
        files.emplace_back(RecordWriter::groupFileName(part), RecordWriter::group(levels, part));
    }

    const std::filesystem::path folder = argv[2];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (auto const& [name, text] : files) {
        if (!writeIfChanged(folder / name, text)) {
            return fail((folder / name).string() + ": cannot be written");
        }
    }
    std::ofstream stamp(argv[3], std::ios::trunc);
    stamp << levels.size() << " records\n";
    return stamp ? 0 : fail(std::string(argv[3]) + ": cannot be written");
}
