#pragma once
// The kit's texts: titles, body text and small print, each fitting its box. The builders
// take a localisation key; for a text the game sets, pass the style to text().
#include <string>

#include "scenes/ui/basics.h"

namespace scenes::ui {

inline constexpr TextStyle kTitleStyle{kTitleSize, kGold, engine::TextAlignment::MiddleCenter,
                                       true,       true,  kTitleMinSize};
inline constexpr TextStyle kBodyStyle{kBodySize, kText, engine::TextAlignment::MiddleCenter, false, true, kBodyMinSize};
inline constexpr TextStyle kSmallStyle{kSmallSize, kTextSecondary, engine::TextAlignment::MiddleCenter,
                                       false,      true,           kSmallMinSize};
inline constexpr TextStyle kButtonTextStyle{kButtonTextSize,   kText, engine::TextAlignment::MiddleCenter, true, true,
                                            kButtonTextMinSize};
inline constexpr TextStyle kNumberStyle{kNumberSize, kText, engine::TextAlignment::MiddleLeft,
                                        true,        true,  kBodyMinSize};

// Bold 64, gold.
engine::Text& title(const std::string& name, engine::Transform& parent, const Place& place, const std::string& key);
// Regular 40, white.
engine::Text& bodyText(const std::string& name, engine::Transform& parent, const Place& place, const std::string& key);
// Regular 32, the secondary text colour.
engine::Text& smallPrint(const std::string& name, engine::Transform& parent, const Place& place,
                         const std::string& key);

}  // namespace scenes::ui
