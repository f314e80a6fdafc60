// Packs the game's files into the distribution's ZIP archive: every file under the given
// folder, stored under its path relative to that folder, compressed.
//   quorvane-pakuj ARCHIVE FOLDER
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ARCHIVE FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[2];
    std::vector<fs::path> pliki;
    for (const auto& wpis : fs::recursive_directory_iterator(folder))
        if (wpis.is_regular_file()) pliki.push_back(wpis.path());
    std::sort(pliki.begin(), pliki.end());  // the same files give the same order

    fs::remove(argv[1]);
    int blad = 0;
    zip_t* archiwum = zip_open(argv[1], ZIP_CREATE | ZIP_EXCL, &blad);
    if (!archiwum) {
        std::fprintf(stderr, "cannot create %s (libzip error %d)\n", argv[1], blad);
        return 1;
    }
    for (const fs::path& plik : pliki) {
        const std::string nazwa = plik.lexically_relative(folder).generic_string();
        zip_source_t* zrodlo = zip_source_file(archiwum, plik.c_str(), 0, -1);
        if (!zrodlo || zip_file_add(archiwum, nazwa.c_str(), zrodlo, ZIP_FL_ENC_UTF_8) < 0) {
            std::fprintf(stderr, "cannot add %s: %s\n", plik.c_str(), zip_strerror(archiwum));
            zip_source_free(zrodlo);
            zip_discard(archiwum);
            return 1;
        }
    }
    if (zip_close(archiwum) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], zip_strerror(archiwum));
        zip_discard(archiwum);
        return 1;
    }
    return 0;
}
