// The game.
#include "launch/CommandLine.h"

// Passes the arguments on unchanged; what GameMain returns is the exit status.
int main(int argc, char** argv) {
    return launch::GameMain(argc, argv);
}
