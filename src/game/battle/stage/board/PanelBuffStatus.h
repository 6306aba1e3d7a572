// What a buff cell gives the head that starts a fight on it.
#pragma once

namespace game {

enum class PanelBuffStatus { AttackPower, AttackSpeed, Health };

}  // namespace game
