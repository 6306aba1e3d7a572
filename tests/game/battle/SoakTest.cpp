// The first few seeds of the soak; bench/soak.cpp runs them all.
#include "game/battle/Soak.h"

#include "game/OfflineTest.h"

using SoakTest = OfflineTest;

TEST_F(SoakTest, RandomBoardsFightThreeRoundsAndComeBackAsTheyWere) {
    game::Soak soak;
    for (int seed = 0; seed < 10; ++seed) EXPECT_EQ(soak.Run(seed), std::set<std::string>()) << "seed " << seed;
}
