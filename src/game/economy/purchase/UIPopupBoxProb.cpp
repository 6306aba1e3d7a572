/*
 * Fills the popup with one row per bound box as soon as it is created. Each row asks the box rules
 * what the box holds at the player's level, then writes a count and a chance into the cell of each
 * rarity.
 */
#include "game/economy/purchase/UIPopupBoxProb.h"

#include "engine/ui/Text.h"
#include "game/app/text/Format.h"
#include "game/app/text/LocalizationManager.h"
#include "game/data/Player.h"
#include "rules/Box.h"

namespace game {
namespace {

// Takes a fraction of one: 0.25 is formatted as 25.
std::string Percent(double share) {
    return Format::Trimmed(share * 100, 1);
}

// One box's line of the table, with a cell for each rarity.
class BoxProbRow : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("picture", picture);
        bind.Field("textName", textName);
        bind.Field("textCount", textCount);
        bind.Field("textOdds", textOdds);
    }

    void Show(const SOItem& box) {
        box.GetItemImage().Instantiate(picture);
        textName->text = Localize(box.ProductID);
        const rules::BoxContents contents = rules::ContentsOf(box, Player().Level);
        for (const rules::Rarity rarity : rules::rarities) {
            // The rarity's number is the index, so both lists must be bound in rarity order; `at`
            // throws if a cell is missing.
            Text& count = *textCount.at(static_cast<size_t>(rarity));
            Text& odds = *textOdds.at(static_cast<size_t>(rarity));
            // A range of 0 to 1 reads "X0~1" beside the chance of getting any. With equal bounds
            // the legendary is shown like the other rarities.
            if (rarity == rules::Rarity::Legendary && contents.legendMin < contents.legendMax) {
                count.text = fmt::format("X{}~{}", contents.legendMin, contents.legendMax);
                odds.text = Localize("BOXPROB_Chance", Percent(contents.ChanceOfAny(rarity)));
            } else if (contents.Expected(rarity) > 0) {
                count.text = "X" + Format::Fixed(contents.Expected(rarity));
                odds.text = Percent(contents.Share(rarity)) + "%";
            }
        }
    }

private:
    Ref<Object> picture;
    Ref<Text> textName;
    std::vector<Ref<Text>> textCount;
    std::vector<Ref<Text>> textOdds;
};

}  // namespace

REGISTER_COMPONENT(BoxProbRow);
REGISTER_COMPONENT(UIPopupBoxProb);

void UIPopupBoxProb::Bind(Binder& bind) {
    UIPopup::Bind(bind);
    bind.Required("boxes", boxes);
    bind.Required("rowTemplate", rowTemplate);
    bind.Field("rowParent", rowParent);
}

void UIPopupBoxProb::OnCreated() {
    for (const SOItem& box : boxes) rowTemplate.Instantiate<BoxProbRow>(rowParent)->Show(box);
}

}  // namespace game
