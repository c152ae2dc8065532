#pragma once
// Dresses a footballer model with the record's shirt number: the number part "Dorsal2"
// inside "2NumDorsal" on the spine carries two materials whose digit strip is moved by the
// offsets of the game manager's digit routines.
namespace engine {
class GameObject;
}

// `dorsalIzquierda` 10 or more marks a one-digit number. A model without the number part
// is left as it is (logged).
void DressShirtNumber(engine::GameObject& model, int dorsalDerecha, int dorsalIzquierda);
