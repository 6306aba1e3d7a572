// Gives the image on its node the sprite at a path, once it is created.
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

class SpriteAttacher : public Component {
public:
    void Bind(Binder& bind) override { bind.Required("spritePath", spritePath); }

private:
    void OnCreated() override { object->Get<Image>()->sprite = Sprite(spritePath); }

    std::string spritePath;
};

REGISTER_COMPONENT(SpriteAttacher);

}  // namespace game
