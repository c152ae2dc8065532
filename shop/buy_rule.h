#pragma once
// The one buy rule of every shop item, up to handing it over: nothing at all for what is
// owned; the not-enough-coins pop-up when the coins fall short; else the purchase sound and
// the price taken off the coins.
#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

class PanelNoDinero;

// True when the item is paid for and is to be handed over.
bool PayForItem(bool owned, int price, const engine::Ref<PanelNoDinero>& noDinero,
                const engine::AudioClipPtr& effectBuy);
