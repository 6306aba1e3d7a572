// One of the heads on offer in the arena. A tap selects it, and its info button also opens its details.
#pragma once

#include "game/app/ui/UIButton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Head;

class ButtonArenaItem : public UIButton {
public:
    void Bind(Binder& bind) override;
    void Init(const Head& head);
    void Select();
    void UnSelect();

    const Head* InjectedHead = nullptr;
    bool IsEquipped = false;

private:
    void ShowInfo();

    Ref<Image> imageRarityBackground;
    Ref<Text> textName;
    Ref<Object> modelPlace;
    // Leaders are built larger, and must fit all the same.
    float superHeadScale = 0.75f;
    std::vector<Ref<Object>> whileSelected;
};

}  // namespace game
