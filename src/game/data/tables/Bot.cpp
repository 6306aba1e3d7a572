/*
 * Builds the summary shown for a bot: bot 3 is named by the text "BotName_3" and put in the blue
 * region.
 */
#include "game/data/tables/Bot.h"

#include "game/app/text/LocalizationManager.h"

namespace game {

UserDataMin Bot::ExportToUserDataMin() const {
    UserDataMin summary;
    summary.NickName = Localize(fmt::format("BotName_{}", Index));
    summary.EmblemData = EmblemData;
    summary.Region = Region::Blue;
    return summary;
}

}  // namespace game
