#include "player/RunStart.h"

#include <csignal>

int main(int argc, char** argv) {
    // A write past the file-size limit (ulimit -f) fails with EFBIG instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    return RunStart(argc, argv);
}
