// Spins its object about one of its own axes.
#include "game/Prelude.h"

namespace game {

class SimpleRotator : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("Speed", Speed);
        bind.Field("RotateAbout", RotateAbout);
    }

protected:
    void Update() override {
        const Quat turn = glm::angleAxis(glm::radians(Speed * Time::Delta()), Normalized(RotateAbout));
        object->SetLocalRotation(glm::normalize(object->LocalRotation() * turn));
    }

private:
    // Degrees a second.
    float Speed = 4;
    Vec3 RotateAbout{0, 1, 0};
};

REGISTER_COMPONENT(SimpleRotator);

}  // namespace game
