// What a head's source file needs. A head is a kind of unit with a rule of its own on top; docs/units.md shows how to
// write one.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/units/Battlefield.h"
#include "game/battle/units/kinds/LifeObjectMelee.h"
#include "game/battle/units/kinds/LifeObjectPriest.h"
#include "game/battle/units/kinds/LifeObjectRange.h"
#include "game/battle/units/model/LifeObjectModel.h"
#include "game/battle/units/zones/TriggerCollider.h"
