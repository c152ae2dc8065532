#pragma once
// The values the match scene gives its components, chosen to play well, in one place and
// under the names the components use.
#include "engine/math/curve.h"
#include "engine/math/vector3.h"

namespace scenes {

struct MatchSceneData {
  // The minute's draws: one play in (opcionesDeJugar - 1) leading minutes passes the play
  // draw; an event draw from 1 to cantidadDeEventos - 1 gives about three goals and two
  // cards a match.
  int opcionesDeJugar = 6;
  int cantidadDeEventos = 40;

  // The kick-off arrows: height offset, transparency and scale over their time.
  engine::AnimationCurve animMov, animColor, animScale;
  float speedMov = 1.2f;
  float diferenciaFlechas = 0.45f;

  // The goal message: scale (from above 1 down to 1) and transparency over time, and its shake.
  engine::AnimationCurve animacionTexto, animacionTextoRot;
  float shakeAmount = 10;
  float shakeTimeStep = 0.04f;

  // The end screen: balloon and fade-in curve, rating panels' scale, their speed, the pause
  // between its parts, the double-salary offer's pulse.
  engine::AnimationCurve animGlobos, animCuadrosVal;
  float speedAnimGlobos = 3;
  float tiempoEsperaAnimaciones = 0.35f;
  float animacionX2Speed = 0.006f;

  // The play stand-in: seconds from a play's start to its report.
  float secondsToReport = 3;

  // Pitch spots: x across, y up, z toward the goal, whose line is at z 0.
  engine::Vector3 penalty{0, 0, -11};
  engine::Vector3 centroArea{0, 0, -8.25f};
  engine::Vector3 cornerIzq{-34, 0, 0};
  engine::Vector3 porteria{0, 0, 0};
  float distanciaJuego = 8;

  // The match camera, behind the play, looking at the goal.
  engine::Vector3 camaraPosicion{0, 3.1f, -25.5f};
  engine::Vector3 camaraMira{0, 1.2f, -3};
  float campoVision = 48;
};

const MatchSceneData& matchSceneData();

}  // namespace scenes
