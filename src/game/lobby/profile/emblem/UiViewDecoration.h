// The emblem editor: four tabs of options beside a preview. A choice shows everywhere at once, and is saved once the
// editor is gone, however it went (closed, or ended with its scene), or when the game is put aside or ends.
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

    void RefreshEmblem();

protected:
    void OnCreated() override;
    void OnHidden() override;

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

    // Stores the record and the public summary if it has been opened or changed since it last did.
    void Save();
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
    bool unsaved = false;
};

}  // namespace game
