#include "match/animacion_crowd.h"

void animacion_crowd::onFirstFrame() {
  // A period of 0 would call once; a stand with no speed keeps its first frame.
  if (speed > 0) invokeRepeating([this] { Invoque(); }, speed, speed);
}

void animacion_crowd::Invoque() {
  if (forwards) {
    fase += 1;
    if (fase == kLastPhase) forwards = false;
  } else {
    fase -= 1;
    if (fase == 0) forwards = true;
  }
}

void animacion_crowd::onFrame() {
  if (personillas) personillas->textureOffset = {0, fase * kStep};
}
