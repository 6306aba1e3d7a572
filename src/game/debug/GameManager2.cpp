/*
 * Fills a list of effect templates on the first frame and keeps one index into it, which Step
 * moves and Play reads. Play destroys the object it made last before it makes the next, so one
 * preview stands at a time.
 */
#include "game/debug/GameManager2.h"

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(GameManager2);

void GameManager2::Bind(Binder& bind) {
    bind.Field("text_fx_name", text_fx_name);
    bind.Action("Step", &GameManager2::Step);
    bind.Action("PlayAtPointer", &GameManager2::PlayAtPointer);
}

void GameManager2::OnFirstFrame() {
    for (const std::string& path : Content::List("effects")) {
        // Exactly one slash keeps a path like effects/a and passes over effects/a/b.
        if (std::ranges::count(path, '/') == 1) effects.emplace_back(path);
    }
    Step(0);
}

void GameManager2::Update() {
    if (Input::WentDown(Key::Z) || Input::WentDown(Key::Left)) Step(-1);
    if (Input::WentDown(Key::X) || Input::WentDown(Key::Right)) Step(1);
    if (Input::WentDown(Key::Space)) Play(Vec3(0));
}

void GameManager2::Step(int places) {
    const int count = static_cast<int>(effects.size());
    // Adding the count keeps a step back from going negative: with 5 effects, -1 from index 0
    // gives (0 - 1 + 5) % 5 = 4.
    index_fx = (index_fx + places + count) % count;
    text_fx_name->text = fmt::format("[{}] {}", index_fx + 1, effects[index_fx].Name());
}

void GameManager2::PlayAtPointer() {
    Play(Camera::Main()->ScreenToGround(Input::PointerPosition()));
}

void GameManager2::Play(Vec3 position) {
    if (playing) playing->Destroy();
    playing = effects[index_fx].Instantiate();
    playing->SetPosition(position);
}

}  // namespace game
