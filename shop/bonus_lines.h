#pragma once
// The bonus texts of an item's power, precision and stamina bonuses, with the statistics'
// upper-cased names: one line across a shop button, one line per bonus in the locker.
#include <string>

#include "core/equip_info.h"

// "+5 POWER": a bonus and the upper-cased name of its statistic.
std::string BonusText(int amount, const char* statKey);
// "  +5 POWER   +3 PRECISION   +2 STAMINA": each bonus above 0 (the power one, from 1, led
// by two spaces), each but the stamina one followed by three spaces.
std::string ShopBonusLine(const EquipInfo& item);
// "+5 POWER\n+3 PRECISION\n+2 STAMINA": each bonus above 0; the stamina line has no break.
std::string LockerBonusLines(const EquipInfo& item);
