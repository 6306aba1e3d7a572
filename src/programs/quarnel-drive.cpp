// The game without a window, played by a script.
#include "launch/CommandLine.h"

int main(int argc, char** argv) {
    return launch::DriverMain(argc, argv);
}
