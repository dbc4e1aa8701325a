// Writes a large project file for benchmarks and manual tests: make_big_project <path.jov>
#include "BigProject.h"

#include "model/OpenSaveGame.h"

#include <cstdio>
#include <sys/stat.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_big_project <path.jov>\n", stderr);
        return 2;
    }
    if (!OpenSaveGame(argv[1], MakeBigProject()).SaveToFile()) return 1;
    struct stat st {};
    stat(argv[1], &st);
    std::printf("%s: %lld bytes\n", argv[1], static_cast<long long>(st.st_size));
    return 0;
}
