// What a buff cell gives the head that stands on it.
#pragma once

namespace game {

enum class PanelBuffStatus { AttackPower, AttackSpeed, Health };

}  // namespace game
