/*
 * Lets the player choose a region, saves the choice and dresses the popup as that region's guide.
 * SelectRegion stores the index, uploads the record and moves the script on, while ChangeCharacter
 * swaps the name, colours and costume and can also be called by the script alone. The reveal
 * animation uses the stored index, so SelectRegion has to run before it starts.
 */
#include "engine/render/Model.h"
#include "game/data/Player.h"
#include "game/data/player/UserDataMin.h"
#include "game/lobby/profile/region/RegionReveal.h"
#include "game/tutorial/UIPopupTutorial.h"

namespace game {

// After the first league round: the player's free choice of a region, whose own guide then takes over.
class UIPopupTutorial3_1 : public UIPopupTutorial {
public:
    void Bind(Binder& bind) override {
        UIPopupTutorial::Bind(bind);
        bind.Required("guides", guides);
        bind.Field("figure", figure);
        bind.Field("namePlate", namePlate);
        bind.Field("imageScriptBackground", imageScriptBackground);
        bind.Field("regionChoice", regionChoice);
        bind.Field("regionSelected", regionSelected);
        bind.Action("ShowSelectRegionPopup", [this] { regionChoice->Show(); });
        bind.Action("SelectRegion", &UIPopupTutorial3_1::SelectRegion);
        bind.Action("ChangeCharacterRed", [this] { ChangeCharacter(Region::Red); });
        bind.Action("ChangeCharacterBlue", [this] { ChangeCharacter(Region::Blue); });
        bind.Action("ChangeCharacterGreen", [this] { ChangeCharacter(Region::Green); });
        bind.Action("ShowRegionSelectAnimationStart", [this] {
            regionSelected->object->Show();
            regionSelected->Open(selectedRegion);
        });
        bind.Action("ShowRegionSelectAnimationEnd", [this] { regionSelected->Close(); });
    }

private:
    // What one region's guide looks like and says, as read from content: two text keys, two
    // colours and a costume node.
    struct Guide {
        void Bind(Binder& bind) {
            bind.Required("speaker", speaker);
            bind.Required("welcome", welcome);
            bind.Required("color", color);
            bind.Required("paper", paper);
            bind.Field("costume", costume);
        }

        TextKey speaker;
        TextKey welcome;
        Color color;
        Color paper;
        Ref<Object> costume;
    };

    void SelectRegion(int index) {
        selectedRegion = index;
        const auto region = static_cast<Region>(index);
        Player().Region = region;
        Player().UploadData();
        // Built from the record, so the region must already be set in it.
        UserDataMin(Player()).UploadData();
        regionChoice->Hide();
        MoveNextStep();
        // The welcome is set after MoveNextStep so that it replaces the line of the step just
        // begun. A value that IsChosen refuses leaves the guide as it is and never reaches the
        // lookup in ChangeCharacter.
        if (IsChosen(region)) SetLine(Localize(ChangeCharacter(region).welcome));
    }

    const Guide& ChangeCharacter(Region region) {
        // Regions count from 1 and the list from 0, so region 1 takes the guide at index 0. A
        // value of 0 would give -1, which at() rejects by throwing.
        const Guide& guide = guides.at(static_cast<int>(region) - 1);
        SetName(Localize(guide.speaker));
        imageScriptBackground->color = guide.paper;
        figure->side = namePlate->color = guide.color;
        // Compared by address, which works because `guide` refers into the same list. One costume
        // is switched on and the others off.
        for (const Guide& each : guides) each.costume->SetActive(&each == &guide);
        return guide;
    }

    void EndTutorial() override {
        Player().TutorialData.Tutorial3_1 = TutorialStatus::Complete;
        Player().TutorialData.UploadData();
        UIPopupTutorial::EndTutorial();
    }

    // Red's, Blue's and Green's.
    std::vector<Guide> guides;
    Ref<Model> figure;
    Ref<Image> namePlate;
    Ref<Image> imageScriptBackground;
    Ref<Object> regionChoice;
    Ref<RegionReveal> regionSelected;
    int selectedRegion = 0;
};

REGISTER_COMPONENT(UIPopupTutorial3_1);

}  // namespace game
