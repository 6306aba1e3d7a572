// One mail of the inbox, with its gift and the button that takes it.
#pragma once

#include "engine/render/Sprite.h"
#include "game/data/tables/SOItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MailNetworkData;
enum class IconType;

class MailItem : public Component {
public:
    void Bind(Binder& bind) override;
    void Init(std::shared_ptr<MailNetworkData> value);

private:
    // How a kind of mail looks, and the resource that it carries, if any.
    struct Kind {
        void Bind(Binder& bind);

        Sprite icon;
        Sprite smallIcon;
        std::optional<SingleType> gives;
    };

    void ShowGift();
    void ShowTimeLeft();
    void Claim();

    std::map<IconType, Kind> kinds;
    Ref<Image> ImageBackground;
    Ref<Image> ImageIcon;
    Ref<Image> ImageSmallIcon;
    Ref<Object> targetTransformItemImage;
    Ref<Text> TextTitle;
    Ref<Text> TextBody;
    Ref<Text> TextPLeftTime;
    Ref<Text> TextPAmount;
    Ref<Text> TextPButton;

    std::shared_ptr<MailNetworkData> mail;
    // Empty for a mail that only brings words.
    std::optional<SOItem> item;
};

}  // namespace game
