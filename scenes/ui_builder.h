#pragma once
// The UI kit of every screen: include this one header. Sizes are canvas units of the
// 1080 × 1920 reference (the window is 540 × 960); see scenes/ui/style.h for the palette
// (kPrimary, kGold, kText…), the type sizes and the spacing (kMargin 48, kGap 24, nothing
// closer than kScreenEdge 32 to the screen's edge, kContentWidth for one column).
//
// Which builder for what:
//   a screen            canvas(name), then background(canvas) as its first child
//   a panel of content  card(name, parent, place): rounded, rimmed, with a soft shadow
//   a pop-up            modal(name, parent, cardName, cardSize): dimmed backdrop + card
//   a main action       primaryButton (play, accept, buy, continue)
//   another choice      secondaryButton; what cannot be undone: destructiveButton
//   a club's button     button(name, parent, place, colour, key, onClick)
//   a heading           title (bold 64, gold), localised from a key
//   running text        bodyText (40), smallPrint (32, secondary colour)
//   a text the game sets  text(name, parent, place, value, kTitleStyle / kBodyStyle /
//                       kSmallStyle / kNumberStyle / kButtonTextStyle)
//   a static label      label(name, parent, place, key, style)
//   an icon             icon(name, parent, place, iconTexture(Icon::Trophy)); a shirt in a
//                       club's colours: assets::textures::makeKitIcon; boots: makeBootsIcon;
//                       in a section that opens later, lazyIcon (painted when first shown)
//   icon and text       iconRow(name, parent, place, picture, value)
//   money and energy    coinCounter / energyCounter(name, parent, place): return the number
//   an on/off switch    toggleSlider
//   a badge or track    pill(name, parent, place, colour)
//   motion              entrance(panel, card): fades the panel in, the card rises, each time
//                       it is shown (only where the screen has no motion of its own)
// Every text fits its box (best fit steps the size down); tests check it with
// tests/support/text_fit.h in Spanish, English and German.
#include "scenes/ui/basics.h"
#include "scenes/ui/controls.h"
#include "scenes/ui/icons.h"
#include "scenes/ui/kit_textures.h"
#include "scenes/ui/on_first_show.h"
#include "scenes/ui/panel_entrance.h"
#include "scenes/ui/style.h"
#include "scenes/ui/surfaces.h"
#include "scenes/ui/texts.h"
