// build/bench-server [saves] [watches] [handshakes] [flood] [scale]: all five when none is named. "scale" needs 5 GB in
// the temporary folder.

#include <fmt/format.h>

#include <set>

#include "Measures.h"

namespace backend::test {

std::string PlayerRecordText(int coins) {
    static const std::string rest = [] {
        std::string text = R"("DeviceID":"bench","Banned":false,"BanReason":"","Level":3,"MMR":700,)";
        for (int field = 0; field < 70; ++field) text += fmt::format(R"("SomeOtherField{}":"1798761600",)", field);
        text += R"("CardData":[)";
        for (int head = 100; head < 146; ++head) text += fmt::format(R"({{"i":{},"lv":3,"mt":120,"own":true}},)", head);
        text.back() = ']';
        return text;
    }();
    return fmt::format(R"({{"Coin":{},{}}})", coins, rest);
}

}  // namespace backend::test

int main(int argc, char** argv) {
    using namespace backend::test;
    const std::set<std::string> named(argv + 1, argv + argc);
    if (named.empty() || named.contains("saves")) MeasureSaves();
    if (named.empty() || named.contains("watches")) MeasureWatches();
    if (named.empty() || named.contains("handshakes")) MeasureHandshakes();
    if (named.empty() || named.contains("flood")) MeasureFlood();
    if (named.empty() || named.contains("scale")) MeasureScale();
}
