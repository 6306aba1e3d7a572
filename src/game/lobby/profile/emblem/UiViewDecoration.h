// The emblem editor: four tabs of options beside a preview. A choice shows everywhere at once, and is saved when the
// editor closes.
#pragma once

#include "game/app/ui/UIView.h"

namespace game {

class ButtonCustomItem;
class EmblemItem;
class UIUserID;

class UiViewDecoration : public Singleton<UiViewDecoration, UIView> {
public:
    void Bind(Binder& bind) override;
    void UpdateContent() override;
    void EnableCanvas() override;
    void DisableCanvas() override;

    void RefreshEmblem();

private:
    struct Tab {
        void Bind(Binder& bind);

        // The look of its button while it is the open one.
        Ref<Object> selected;
        Ref<Object> list;
        Ref<Object> content;
        Template option;
    };
    using Writer = void (*)(const std::string& id);

    void Clear();
    void UpdateLocalContent();
    template <class Button, class Catalogue>
    void AddOptions(const Tab& tab, const Catalogue& pieces, const std::string& chosenId, Writer write);
    void Choose(ButtonCustomItem& option, Writer write, const std::string& id);
    // Clears the marks of the list that holds that option.
    void RefreshBtnFocus(const ButtonCustomItem& chosen);
    // Null closes them all.
    void ShowTab(const Tab* open);

    Ref<UIUserID> uiUserId;
    Ref<EmblemItem> emblemItem;
    Tab shapeTab;
    Tab colorTab;
    Tab borderTab;
    Tab iconTab;
    // The options of all four tabs.
    std::vector<Ref<ButtonCustomItem>> ButtonShapeList;
};

}  // namespace game
