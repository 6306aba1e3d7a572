/*
 * Plays a league run through the driver's text commands and checks what the board allows: merging,
 * moving, picking up, jump landings and buff cells. Each test enters the league and clears both
 * boards, so that the cells hold only what it spawns. Cells are turned into pixels through the
 * camera, so a test of several screen shapes resizes first and computes its points afterwards.
 * What a drag did is then read straight from the panels.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/battle/hud/bars/StatUI.h"
#include "game/battle/stage/LeagueTest.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/economy/quest/QuestManager.h"

namespace {

using namespace game;

class BoardTest : public LeagueTest {
protected:
    void Drag(Int2 from, Int2 to) { Do("drag " + Pixel(player, from) + " " + Pixel(player, to)); }
};

// Equal heads of one level merge up to level 8. Head 308 joins any ordinary head of its own level
// listed here, in both directions, and merges with its like even at 9. The leader, 500, merges
// with nothing.
TEST_F(BoardTest, OnlyEqualHeadsOfOneLevelMerge) {
    struct Case {
        int head, level, onto, ontoLevel;
        bool merges;
    };
    Enter();
    for (const Case& drop : {Case{100, 1, 100, 1, true},
                             {100, 8, 100, 8, true},
                             {100, 9, 100, 9, false},
                             {100, 1, 100, 2, false},
                             {100, 1, 101, 1, false},
                             {308, 2, 101, 2, true},
                             {101, 2, 308, 2, true},
                             {308, 9, 308, 9, true},
                             {308, 2, 101, 3, false},
                             {308, 1, 500, 1, false},
                             {500, 1, 500, 1, false}}) {
        SCOPED_TRACE(fmt::format("{}/{} onto {}/{}", drop.head, drop.level, drop.onto, drop.ontoLevel));
        ClearBoards();
        const Unit picked = Spawn(player, drop.head, {1, 1}, drop.level);
        Spawn(player, drop.onto, {3, 2}, drop.ontoLevel);
        Drag({1, 1}, {3, 2});
        EXPECT_EQ(!At(player, {1, 1}), drop.merges);
        // A merge adds one level: 308 at 2 onto 101 at 2 gives 3. Otherwise the cell keeps its
        // level.
        EXPECT_EQ(At(player, {3, 2})->MergeLevel, drop.ontoLevel + drop.merges);
        // The reference turns null when the picked head is gone in a merge. If it still exists, it
        // must be back in its cell.
        EXPECT_TRUE(!picked || glm::distance(picked->Position(), Place(player, {1, 1})) < 0.01f);
    }
}

TEST_F(BoardTest, OnlyTheLeaderMovesAndOnlyToAnEmptyCellOfItsOwnBoard) {
    Enter();
    ClearBoards();
    const Unit leader = Spawn(player, 500, {1, 1});
    const Unit soldier = Spawn(player, 100, {2, 3});
    // Three drags that must all be refused: a soldier to an empty cell, the leader to an occupied
    // one, and the leader to the enemy's board.
    Drag({2, 3}, {4, 4});
    Drag({1, 1}, {2, 3});
    Do("drag " + Pixel(player, {1, 1}) + " " + Pixel(enemy, {4, 1}));
    EXPECT_EQ(At(player, {2, 3}), soldier);
    EXPECT_EQ(At(player, {1, 1}), leader);

    const Vec3 target = Place(player, {4, 2});
    Drag({1, 1}, {4, 2});
    EXPECT_EQ(At(player, {4, 2}), leader);
    EXPECT_LT(glm::distance(leader->Position(), target), 0.01f);
}

TEST_F(BoardTest, ALockCancelsTheDrag) {
    Enter();
    ClearBoards();
    const Unit picked = Spawn(player, 100, {1, 1});
    // An equal head under the finger: without the lock, letting go here would merge the two.
    Spawn(player, 100, {2, 1});
    Do("press " + Pixel(player, {1, 1}));
    Do("move " + Pixel(player, {2, 1}));
    Do("wait 0.2");
    // Makes sure that the head is really in hand before the lock, or its return would prove
    // nothing.
    ASSERT_GT(glm::distance(picked->Position(), Place(player, {1, 1})), 2);
    Board(player).LockPanels();
    Do("wait 0.2");
    Do("release");
    // A merge would have destroyed it.
    ASSERT_TRUE(picked);
    EXPECT_LT(glm::distance(picked->Position(), Place(player, {1, 1})), 0.01f);
}

// On a full board a press anywhere in a cell's square, by its middle or near any of its edges, takes that cell's head,
// on every shape of screen: no head reaches over the cell behind its own.
TEST_F(BoardTest, APressTakesTheHeadOfTheCellUnderTheFinger) {
    Enter();
    for (const std::string_view size : {"1560x720", "960x720", "1680x720"}) {
        Do(fmt::format("resize {}", size));
        ClearBoards();
        std::vector<std::pair<Unit, Int2>> cells;
        for (int index = 0; index < 16; ++index) {
            const Int2 cell{index / 4 + 1, index % 4 + 1};
            // Sixteen different heads, 100 to 107 and 200 to 207, so that no drop can merge two of
            // them. Index 9, for example, is head 201 in cell (3, 2).
            cells.emplace_back(Spawn(player, (index < 8 ? 100 : 192) + index, cell), cell);
        }
        for (const auto& [unit, cell] : cells) {
            // The middle and four points 1.2 from it; a square is 3 wide, so these lie close to
            // its edges.
            for (const Vec3 offset :
                 {Vec3(0), Vec3(0, 0, -1.2f), Vec3(0, 0, 1.2f), Vec3(-1.2f, 0, 0), Vec3(1.2f, 0, 0)}) {
                SCOPED_TRACE(fmt::format("{} cell ({}, {}) by ({}, {})", size, cell.x, cell.y, offset.x, offset.z));
                const Vec2 at = launch::SimplePlayer::OnScreen(Board(player).FindHeadPanel(cell)->Middle() + offset);
                Do(fmt::format("press {} {}", at.x, at.y));
                // Moves 40 pixels aside, so that the head taken leaves its place and can be told
                // from the others.
                Do(fmt::format("move {} {}", at.x + 40, at.y));
                Do("wait 0.1");
                std::vector<Int2> taken;
                for (const auto& [each, home] : cells) {
                    // Every head is checked, not just the expected one, so that a wrong or second
                    // head shows up in the list.
                    if (glm::distance(each->Position(), Place(player, home)) > 0.5f) taken.push_back(home);
                }
                Do("release");
                EXPECT_EQ(taken, std::vector<Int2>{cell});
            }
        }
    }
}

// As they are drawn on a full board: no head reaches over the stars of the head behind it, and none rises out of its
// own square by more than the tip of a hat, on every shape of screen.
TEST_F(BoardTest, EveryHeadOfAFullBoardIsDrawnInItsOwnSquare) {
    Enter();
    for (const Int2 size : {Int2(1560, 720), Int2(960, 720), Int2(1680, 720)}) {
        Do(fmt::format("resize {}x{}", size.x, size.y));
        ClearBoards();
        for (int index = 0; index < 16; ++index) {
            // The merge level equals the row, 1 to 4, so the stars differ from row to row.
            Spawn(player, (index < 8 ? 100 : 192) + index, {index / 4 + 1, index % 4 + 1}, index % 4 + 1);
        }
        Do("wait 1");
        const auto outline = [&](const Object& part) { return driver.Renderer().Outline(part, size).value(); };
        for (int x = 1; x <= 4; ++x) {
            for (int y = 1; y <= 4; ++y) {
                SCOPED_TRACE(fmt::format("{}x{} cell ({}, {})", size.x, size.y, x, y));
                const Panel& cell = *Board(player).FindHeadPanel({x, y});
                // The square reaches from 1.55 below the middle to 1.45 above it, 3 in all. Its
                // height in pixels gives the scale: with a pitch of 100, a head may rise 20 above
                // its square.
                const float squareTop = Camera::Main()->WorldToScreen(cell.Middle() + Vec3(0, 0, 1.45f)).y;
                const float pitch = squareTop - Camera::Main()->WorldToScreen(cell.Middle() + Vec3(0, 0, -1.55f)).y;
                const Rect head = outline(*cell.allocatedHead->Model->object);
                EXPECT_LT(head.max.y, squareTop + pitch / 5);
                // The last row has no head behind it whose stars could be covered.
                if (y == 4) continue;
                // The picture of the stars leaves an eighth of its height free below them.
                const Rect stars = outline(*Board(player).FindHeadPanel({x, y + 1})->allocatedHead->statUI->object);
                EXPECT_LT(head.max.y, stars.min.y + (stars.max.y - stars.min.y) / 8);
            }
        }
    }
}

TEST_F(BoardTest, JumpersLandByTheRearmostOrForemostHeadOfTheirRowAndNeverTogether) {
    Enter();
    ClearBoards();
    Spawn(enemy, 100, {2, 2});
    Spawn(enemy, 100, {4, 2});
    const auto land = [](JumpType type, int row) {
        return Board(enemy).ReserveJumpPosition(type, *Board(player).FindHeadPanel({1, row})).value();
    };
    // The rearmost head stands in column 2, so the first jumper lands behind it in column 1. That
    // cell is then reserved, and the next one gets column 3.
    EXPECT_EQ(land(JumpType::Back, 2), Place(enemy, {1, 2}));
    EXPECT_EQ(land(JumpType::Back, 2), Place(enemy, {3, 2}));
    // The enemy faces towards smaller x, so in front of column 4 means 3 less.
    EXPECT_EQ(land(JumpType::Front, 2), Place(enemy, {4, 2}) - Vec3(3, 0, 0));
    // With nobody in its row, it goes to the very back.
    EXPECT_EQ(land(JumpType::Back, 4), Place(enemy, {1, 4}) + Vec3(3, 0, 0));
    EXPECT_EQ(land(JumpType::Center, 1), Place(enemy, {3, 2}));
    // Frees the reservations, so the first landing place is given out again.
    Board(enemy).RefreshJumpPanel();
    EXPECT_EQ(land(JumpType::Back, 2), Place(enemy, {1, 2}));
}

TEST_F(BoardTest, BuffCellsStrengthenTheirHeadsForOneFightAtATime) {
    Enter(GameMode::Buff);
    ClearBoards();
    ASSERT_EQ(Board(player).DictionaryBuffPanels.size(), 3u);
    std::map<PanelBuffStatus, Unit> on;
    // Same head and level on all three cells, so each can serve as the plain measure for the
    // others.
    for (const auto& [cell, status] : Board(player).DictionaryBuffPanels) on[status] = Spawn(player, 100, cell, 5);
    const Unit strong = on[PanelBuffStatus::AttackPower];
    const Unit quick = on[PanelBuffStatus::AttackSpeed];
    const Unit tough = on[PanelBuffStatus::Health];

    // The second round shows that the bonus does not pile up: it must be 1.3 again and not 1.69.
    for (int round = 1; round <= 2; ++round) {
        Do("clear enemy");
        Spawn(enemy, 100, {1, 1});
        Stage().StartWave();
        EXPECT_FLOAT_EQ(strong->attackPower, 1.3f * tough->attackPower);
        EXPECT_FLOAT_EQ(quick->AttackSpeed(), 1.3f * tough->AttackSpeed());
        EXPECT_FLOAT_EQ(tough->HP, 1.3f * quick->HP);
        Do("until phase placement");
        // Back in placement, the extra health is gone.
        EXPECT_FLOAT_EQ(tough->HP, quick->HP);
    }
}

TEST_F(BoardTest, OnlyThePlayersFullBuffCellsCountForAQuest) {
    Enter(GameMode::Buff);
    SOQuest& goal = QuestManager::instance->ListSOQuest.front();
    goal.QuestEventPoint = {QuestEventPoint::GameHas3Buff};
    Player().QuestList.clear();
    // The list is emptied first, so the new quest is number 0 and the only one that can count.
    Player().QuestList.AddItem(Quest(goal.QuestIndex, QuestRewardType::Coin));
    ClearBoards();
    // The enemy goes first: its full cells must leave the count at 0, and then the player's raise
    // it to 1.
    for (const Side side : {enemy, player}) {
        Board(side).SetRandomPanelBuff();
        for (const auto& [cell, status] : Board(side).DictionaryBuffPanels) {
            // Activates with none, one and two of the cells filled, which must not count yet.
            Board(side).ActivatePanelBuff();
            EXPECT_EQ(Player().QuestList[0]->SuccessCount, 0);
            Spawn(side, 100, cell);
        }
        Board(side).ActivatePanelBuff();
        EXPECT_EQ(Player().QuestList[0]->SuccessCount, side == player ? 1 : 0);
    }
}

}  // namespace
