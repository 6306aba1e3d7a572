// The command lines of the game and of the driver. Each returns the program's exit status.
#pragma once

namespace launch {

int GameMain(int argc, char** argv);
int DriverMain(int argc, char** argv);

}  // namespace launch
