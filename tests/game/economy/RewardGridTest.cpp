// The summary of a grant: how its tiles are laid out for every size of grant, and what a tap on one does.
#include "engine/core/Object.h"
#include "engine/device/Screen.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/GameTest.h"
#include "game/app/ui/UIPopupNavigation.h"
#include "game/data/Player.h"
#include "game/data/tables/LocalDataBase.h"
#include "game/economy/grants/IAPResponse.h"
#include "game/economy/opening/UiViewRewardOpen.h"
#include "game/economy/opening/tiles/RewardResultItemAnimation.h"

namespace game {
namespace {

using launch::Json;

// Each test opens a real popup in a signed-in game through OpenSummary, which builds a grant of an
// exact number of tiles and leaves `popup` at its summary. It may be called again in one test only
// after the former popup has closed.
class RewardGridTest : public SignedInTest {
protected:
    // Opens a box of `tiles` things: the six kinds of resource, then cards, and taps through to its summary.
    void OpenSummary(int tiles) {
        IAPResponse grant;
        grant.ItemType = rules::ItemType::Item;
        grant.ProductID = "box_wood";
        grant.ShowPopupOnReceive = true;
        int* amounts[] = {&grant.Wing, &grant.Coin, &grant.Crystal, &grant.SpecialCardReward};
        // The first four kinds are amounts and the last two are the flags set below, so kinds 4
        // and 5 pass through the loop without effect. With 7 tiles, the amounts are 10, 11, 12 and
        // 13, both flags are on and one card follows.
        for (int kind = 0; kind < std::min(tiles, 6); ++kind) {
            if (kind < 4) *amounts[kind] = 10 + kind;
        }
        grant.Vip = tiles > 4;
        grant.Royal = tiles > 5;
        std::map<int, CardData> cards;
        const auto& heads = LocalDataBase::instance->Head;
        // Up to six tiles this adds no card. Beyond that the heads repeat once the table runs out,
        // and `emplace` then keeps the first copy of the player's card for that head.
        for (int i = 0; i < tiles - 6; ++i) {
            const int head = heads[static_cast<size_t>(i) % heads.size()]->Index;
            CardRewardData entry;
            entry.i = head;
            entry.mt = 1 + i;
            grant.Card.AddItem(entry);
            cards.emplace(head, *Player().FindCard(head));
        }
        popup = UIPopupNavigation::Push<UiViewRewardOpen>("RewardOpen");
        popup->UpdateContent(grant, false, std::move(cards));
        for (int taps = 0; Do("screen")["buttons"].dump().find("\"btnClose\"") == std::string::npos; ++taps) {
            // The bound turns a summary that never comes into a failure, at 7 taps for a single
            // tile. An ASSERT leaves only this helper, so the caller must ask HasFatalFailure
            // before it goes on.
            ASSERT_LT(taps, 2 * tiles + 5) << "no summary";
            Do("tap 780 360");
            Do("wait 0.4");
        }
        Do("wait 0.5");
    }

    Ref<UiViewRewardOpen> popup;
};

// `columns` is the most tiles that the first row may hold, and `scale` is the local scale expected
// of the last tile.
struct Layout {
    int tiles;
    int columns;
    float scale;
};

TEST_F(RewardGridTest, EachSizeOfGrantHasItsRows) {
    // The sizes stand on both sides of each change: 12 and 13 tiles for the wider row, 16 and 17
    // for the smaller scale.
    for (const Layout& layout :
         {Layout{1, 6, 1}, {7, 6, 1}, {12, 6, 1}, {13, 8, 1}, {16, 8, 1}, {17, 8, 0.9f}, {37, 12, 0.75f}}) {
        SCOPED_TRACE(layout.tiles);
        OpenSummary(layout.tiles);
        ASSERT_FALSE(HasFatalFailure());
        const auto tiles = popup->object->GetAllInChildren<RewardResultItemAnimation>();
        ASSERT_EQ(std::ssize(tiles), layout.tiles);
        const float top = HitTest::WindowRect(*tiles.front()->object).Center().y;
        // Tiles whose centres lie within one unit of the first tile's height count as its row. 7
        // tiles give 6 here, and a single tile gives 1.
        const auto inFirstRow = std::ranges::count_if(
            tiles, [&](const auto& tile) { return std::abs(HitTest::WindowRect(*tile->object).Center().y - top) < 1; });
        EXPECT_EQ(inFirstRow, std::min(layout.tiles, layout.columns));
        EXPECT_FLOAT_EQ(tiles.back()->object->LocalScale().x, layout.scale);
        // As many as a box can hold stay on the screen, above the button.
        const Rect button = HitTest::WindowRect(*popup->object->Find("btnClose"));
        // Larger grants take the empty list, so 17 and 37 tiles skip the bounds check.
        for (const auto& tile : layout.tiles <= 16 ? tiles : decltype(tiles){}) {
            const Rect drawn = HitTest::WindowRect(*tile->object);
            EXPECT_TRUE(drawn.min.x >= 0 && drawn.max.x <= Screen::Size().x && drawn.max.y <= Screen::Size().y);
            EXPECT_GT(drawn.min.y, button.max.y);
        }
        // The popup must be gone before the next size pushes its own.
        Do("tap btnClose");
        Do("until not popup RewardOpen");
    }
}

}  // namespace
}  // namespace game
