/*
 * Turns one boss-stage file into flat rows, one for each cell of each round's grid. Each entry of
 * "rounds" is first bound as a Formation, which checks its grid and its buff, and ReadRows then
 * copies its levels into sixteen rows. Cells of group 0 get rows as well.
 */
#include "game/data/tables/BossStage.h"

namespace game {
namespace {

constexpr int boardSide = 4;

struct Formation {
    void Bind(Binder& bind) {
        bind.Field("ClassLv", levels.ClassLv);
        bind.Field("PowerLv", levels.PowerLv);
        bind.Field("MergeLv", levels.MergeLv);
        bind.Field("KingHeadBuff", levels.KingHeadBuff);
        bind.Required("board", board);
        // Serves twice: for the number of lines, then for the length of each line.
        const auto isWhole = [](const auto& list) { return std::ssize(list) == boardSide; };
        if (!isWhole(board) || !std::ranges::all_of(board, isWhole)) bind.Fail("a board is 4 by 4");
        if (levels.KingHeadBuff <= 0) bind.Fail("KingHeadBuff must be above 0");
    }

    BossStage levels;
    // As the player sees it: the far line first, and the front column on the left.
    std::vector<std::vector<int>> board;
};

}  // namespace

std::vector<BossStage> BossStage::ReadRows(const Data& file) {
    const auto formations = file.Need("rounds").As<std::vector<Formation>>();
    if (std::ssize(formations) != Rounds) file.Fail(fmt::format("a boss stage has {} rounds", Rounds));

    std::vector<BossStage> rows;
    for (int round = 1; const Formation& formation : formations) {
        BossStage row = formation.levels;
        row.StageIndex = file.Need("StageIndex").As<int>();
        row.RoundCount = round++;
        for (int line = 0; line < boardSide; ++line) {
            for (int column = 0; column < boardSide; ++column) {
                // Both axes are turned round and count from 1, so board[0][0] becomes {4, 4} and
                // board[3][1] becomes {3, 1}.
                row.Pos = {boardSide - column, boardSide - line};
                row.GroupIndex = formation.board[line][column];
                rows.push_back(row);
            }
        }
    }
    return rows;
}

}  // namespace game
