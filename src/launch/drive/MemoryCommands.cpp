// What the process takes of the machine, for finding leaks.
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "launch/drive/Command.h"

namespace launch {
namespace {

double Megabytes(size_t bytes) {
    return std::round(static_cast<double>(bytes) / 1e5) / 10;
}

const Command memory("memory", [](Driver&, Words& words) -> Json {
    words.End();
    size_t mappedPages = 0;
    size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    const struct mallinfo2 heap = mallinfo2();
    return {{"residentMb", Megabytes(residentPages * getpagesize())},
            {"heapMb", Megabytes(heap.uordblks + heap.hblkhd)}};
});

}  // namespace
}  // namespace launch
