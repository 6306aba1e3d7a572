// The catalogue that turns an emblem's ids into colours and sprites.
#pragma once

#include <map>

#include "game/data/player/EmblemData.h"
#include "game/lobby/emblem/DecorationItem.h"

namespace game {

class DecorationDataManager : public Singleton<DecorationDataManager> {
public:
    // An id that the catalogue lacks gets any piece of that kind, drawn anew each time.
    const DecoSingleColor& GetDecoEmblemSingleColor(const std::string& id) const;
    const DecoDoubleColor& GetEmblemDecoDoubleColor(const std::string& id) const;
    const DecoSingleColor& GetEmblemDecoBorderColor(const std::string& id) const;
    const DecoDoubleSprite& GetDecoEmblemSpriteShape(const std::string& id) const;
    const DecoSingleSprite& GetDecoEmblemSpriteIcon(const std::string& id) const;

    EmblemData GetRandomEmblemData() const;

    std::map<std::string, DecoSingleColor> DictionaryEmblemSingleColor;
    std::map<std::string, DecoDoubleColor> DictionaryEmblemDoubleColor;
    std::map<std::string, DecoSingleColor> DictionaryEmblemBorderColor;
    std::map<std::string, DecoDoubleSprite> DictionaryEmblemSpriteShape;
    std::map<std::string, DecoSingleSprite> DictionaryEmblemSpriteIcon;

private:
    void OnCreated() override;
};

}  // namespace game
