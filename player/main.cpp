#include "player/RunStart.h"

int main(int argc, char** argv) { return RunStart(argc, argv); }
