/*
 * Shows one level icon in a given colour and moves it between its two layouts. If the icon has
 * figures, Enable also writes the level into them, aligned to the right with the unused leading
 * places hidden.
 */
#include "game/battle/hud/bars/Grade.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

REGISTER_COMPONENT(Grade);

void Grade::Bind(Binder& bind) {
    bind.Field("PositionOnStartWave", PositionOnStartWave);
    bind.Field("PositionOnEndWave", PositionOnEndWave);
    bind.Field("ScaleOnStartWave", ScaleOnStartWave);
    bind.Field("ScaleOnEndWave", ScaleOnEndWave);
    bind.Field("spriteRendererLevel", spriteRendererLevel);
    bind.Field("figures", figures);
}

void Grade::Enable(Color color, int level) {
    spriteRendererLevel->color = color;
    object->Show();
    if (figures.empty()) return;
    // A level with more figures than the icon has is beyond what merges can reach, and shows as all nines.
    std::string written = std::to_string(level);
    if (written.size() > figures.size()) written.assign(figures.size(), '9');
    // With three figures, level 42 leaves one blank: place 0 is hidden, and places 1 and 2 show 4
    // and 2. Level 1000 has become 999 by now, so this cannot go below zero.
    const size_t blanks = figures.size() - written.size();
    for (size_t place = 0; place < figures.size(); ++place) {
        Object& figure = *figures[place]->object;
        figure.SetActive(place >= blanks);
        if (place >= blanks) figures[place]->sprite = Sprite(fmt::format("hud/figure-{}", written[place - blanks]));
    }
}

void Grade::Place(Vec3 position, float scale) {
    object->SetLocalPosition(position);
    object->SetLocalScale(scale);
}

}  // namespace game
