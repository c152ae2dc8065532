/*
 * Builds the bonus texts from one shared piece, BonusText, which the shop and locker versions join
 * with spaces or line breaks, leaving out bonuses of 0 or less.
 */
#include "shop/bonus_lines.h"

#include "core/game_text.h"

std::string BonusText(int amount, const char* statKey) {
  return std::string("+") + std::to_string(amount) + " " + GameTextUpper(statKey);
}

std::string ShopBonusLine(const EquipInfo& item) {
  std::string line;
  // The two leading spaces belong to the power bonus alone: an item with only 3 precision starts
  // directly with "+3".
  if (item.modPotencia >= 1) line += std::string("  ") + BonusText(item.modPotencia, "Player.Stats.Potencia") + "   ";
  if (item.modPrecision > 0) line += BonusText(item.modPrecision, "Player.Stats.Precision") + "   ";
  if (item.modResistencia > 0) line += BonusText(item.modResistencia, "Player.Stats.Resistencia");
  return line;
}

std::string LockerBonusLines(const EquipInfo& item) {
  std::string lines;
  if (item.modPotencia > 0) lines += BonusText(item.modPotencia, "Player.Stats.Potencia") + "\n";
  if (item.modPrecision > 0) lines += BonusText(item.modPrecision, "Player.Stats.Precision") + "\n";
  if (item.modResistencia > 0) lines += BonusText(item.modResistencia, "Player.Stats.Resistencia");
  return lines;
}
