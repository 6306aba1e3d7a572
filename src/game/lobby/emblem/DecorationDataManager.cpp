/*
 * Loads the pieces of emblems from a content table and finds them by id, one map for each kind. A
 * lookup always yields a piece, because an unknown id falls back to a random entry. That rests on
 * ReadPieces, which reports an empty kind while loading. Random emblems are drawn from the same
 * maps.
 */
#include "game/lobby/emblem/DecorationDataManager.h"

#include "engine/content/Content.h"

namespace game {
namespace {

// Steps a random distance from the first entry: with three pieces the distance is 0, 1 or 2. The
// map must not be empty, as there would be no entry to return. The result refers into the map and
// is not a copy.
template <class Piece>
const auto& AnyEntry(const std::map<std::string, Piece>& pieces) {
    return *std::next(pieces.begin(), VisualRandom::Range(0, static_cast<int>(pieces.size())));
}

template <class Piece>
const Piece& FindOrAny(const std::map<std::string, Piece>& pieces, const std::string& id) {
    const auto found = pieces.find(id);
    return found != pieces.end() ? found->second : AnyEntry(pieces).second;
}

template <class Piece>
void ReadPieces(const Data& data, std::map<std::string, Piece>& pieces) {
    Read(data, pieces);
    // Checked at loading, since AnyEntry has no answer for an empty map.
    if (pieces.empty()) data.Fail("an emblem needs at least one piece of every kind");
}

}  // namespace

REGISTER_COMPONENT(DecorationDataManager);

void DecorationDataManager::OnCreated() {
    const Data& table = Content::Load("tables/emblems");
    ReadPieces(table.Need("SingleColor"), DictionaryEmblemSingleColor);
    ReadPieces(table.Need("DoubleColor"), DictionaryEmblemDoubleColor);
    ReadPieces(table.Need("BorderColor"), DictionaryEmblemBorderColor);
    ReadPieces(table.Need("SpriteShape"), DictionaryEmblemSpriteShape);
    ReadPieces(table.Need("SpriteIcon"), DictionaryEmblemSpriteIcon);
}

const DecoSingleColor& DecorationDataManager::GetDecoEmblemSingleColor(const std::string& id) const {
    return FindOrAny(DictionaryEmblemSingleColor, id);
}

const DecoDoubleColor& DecorationDataManager::GetEmblemDecoDoubleColor(const std::string& id) const {
    return FindOrAny(DictionaryEmblemDoubleColor, id);
}

const DecoSingleColor& DecorationDataManager::GetEmblemDecoBorderColor(const std::string& id) const {
    return FindOrAny(DictionaryEmblemBorderColor, id);
}

const DecoDoubleSprite& DecorationDataManager::GetDecoEmblemSpriteShape(const std::string& id) const {
    return FindOrAny(DictionaryEmblemSpriteShape, id);
}

const DecoSingleSprite& DecorationDataManager::GetDecoEmblemSpriteIcon(const std::string& id) const {
    return FindOrAny(DictionaryEmblemSpriteIcon, id);
}

// Both fills get an id whichever one the flag selects, so the flag can be turned later and still
// find a piece. The ids are keys of the maps, so looking them up does not need the fallback. Owned
// plays no part in the draw.
EmblemData DecorationDataManager::GetRandomEmblemData() const {
    EmblemData emblem;
    // The upper bound is left out of the range, so this is 0 or 1.
    emblem.IsEmblemSingleColor = VisualRandom::Range(0, 2) == 1;
    emblem.EmblemSingleColor = AnyEntry(DictionaryEmblemSingleColor).first;
    emblem.EmblemDoubleColor = AnyEntry(DictionaryEmblemDoubleColor).first;
    emblem.EmblemBorderColor = AnyEntry(DictionaryEmblemBorderColor).first;
    emblem.EmblemShape = AnyEntry(DictionaryEmblemSpriteShape).first;
    emblem.EmblemIcon = AnyEntry(DictionaryEmblemSpriteIcon).first;
    return emblem;
}

}  // namespace game
