#pragma once
// The click that the menu's buttons play, when the audio manager has one.
void PlayButtonClick();
