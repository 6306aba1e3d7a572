// The server's figures. Each measure prints its own, and all load stays on loopback.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace backend::test {

void MeasureSaves();
void MeasureWatches();
void MeasureHandshakes();
void MeasureFlood();
void MeasureScale();

// About 4 KB, and as dense in small objects as the game's own.
std::string PlayerRecordText(int coins);

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

inline double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * percent / 100);
}

}  // namespace backend::test
