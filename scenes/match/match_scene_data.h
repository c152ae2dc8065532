#pragma once
// The values the match scene gives its components, chosen to play well, in one place and
// under the names the components use.
#include <array>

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

  // ---- The pitch's play geometry: x across, y up, z toward the goal, whose line is at z 0.
  // The penalty area spans x -15.5 to 15.5 and reaches z -13.5; the pitch is 56 m wide.
  engine::Vector3 penalty{0, 0, -9};
  engine::Vector3 centroArea{0, 0, -6.75f};
  engine::Vector3 cornerIzq{-27.6f, 0, -0.4f}, cornerDer{27.6f, 0, -0.4f};
  engine::Vector3 porteria{0, 0, 0};
  engine::Vector3 celebracionIzq{-26, 0, -2}, celebracionDer{26, 0, -2};
  // The keeper's marks for a corner, by the posts on his left and right (he faces -z).
  engine::Vector3 paloIzq{3.1f, 0, -0.4f}, paloDer{-3.1f, 0, -0.4f};
  // The goal: half its width between the posts' inner sides, the cross bar's underside, depth.
  float porteriaMedioAncho = 3.66f, porteriaAlto = 2.44f, porteriaFondo = 2;
  float paloGrosor = 0.12f;
  // Physics layers: the ghost ball meets only the goal line and the out-of-play volumes, and
  // they meet nothing else; the real ball meets the posts, the net and everyone on the pitch.
  int capaPelota = 8, capaFantasma = 9, capaLineaGol = 10, capaFuera = 11, capaPalos = 12, capaRed = 13;
  // The goal line's collider: its front face a ball's width behind the painted line, so that
  // the whole ball has crossed when the ghost meets it, and a metre thick.
  float lineaGolFrente = 0.28f, lineaGolGrosor = 1;
  // The net's solid walls, and how far into the goal its braking triggers reach.
  float redGrosor = 0.1f, frenoRedFondo = 0.7f, frenoRedLado = 0.5f;

  // ---- The ball --------------------------------------------------------------------------
  float radioPelota = 0.11f;
  // A light ball, so that a shot's one-step force of about a hundred gives 20 m/s.
  float masaPelota = 0.1f;
  float dragPelota = 0.12f, angularDragPelota = 1.2f;
  // Curl force and sideways impulse per degree of a swipe's bend: the impulse sends the ball
  // toward the side the swipe bows to, the curl brings it back onto its aim.
  float factor = 0.022f, impulso = -0.009f;
  // Lift per inch of a slow swipe's height: a window's swipes are longer than a thumb's.
  float factorAltura = 15;
  float fuerzaDribble = 0.2f;
  float tiempoMaximoAnimacion = 6;

  // ---- The user's footballer -----------------------------------------------------------------
  // Free-kick and corner starts and run-up ends, in the frame of the ball turned to its aim.
  engine::Vector3 faltaPos{-0.9f, -0.13f, -2.3f}, faltaPosFinal{-0.35f, -0.13f, -0.5f};
  engine::Vector3 cornerPos{-1.2f, -0.13f, -3.2f}, cornerPosFinal{-0.35f, -0.13f, -0.5f};
  engine::Vector3 beginPenalFinalPos{-0.8f, 0, -11.0f}, penalFinalPos{-0.3f, 0, -9.4f};
  // How far behind the ball each play type starts; only the penalty's is read.
  engine::Vector3 lejaniaPenalty{0, 0, 3};
  float velocidad = 3, camSpeed = 0.02f;
  // Clips: a kick meets the ball halfway through its 0.6 s; every run-up clip ends as its
  // run-up does, so that the contact comes as the footballer reaches the ball.
  float duracionPatada = 0.6f, contactoPatada = 0.5f;
  float duracionControlPecho = 1.8f, duracionControlChilena = 1.6f, duracionChilena = 1, contactoChilena = 0.45f;
  std::array<float, 3> toquesRegate{0.05f, 0.42f, 0.78f};

  // ---- Teammates, defenders and the wall -----------------------------------------------------
  // The zones in which a teammate and a defender notice the kicked ball, and the head's reach.
  float zonaCompanero = 3.5f, zonaDefensa = 2.5f, alcanceCabeza = 1.4f;
  // Where teammates aim at goal: inside the left and the right post, and the centre.
  engine::Vector3 objetivoIzq{-2.6f, 1.1f, 0}, objetivoDer{2.6f, 1.1f, 0}, objetivoCentro{0, 1.1f, 0};
  // The locomotion factor of a defender's marking run.
  float velocidadMarcaje = 1;
  // The layer of the goal reference the teammates' ray looks for; it meets nothing.
  int capaReferencia = 14;
  // A teammate's control and shot, struck at the contact frame; a header; a defender's chest
  // control of a blocked ball.
  float duracionControlCompanero = 0.9f, contactoControlCompanero = 0.6f;
  float duracionRemate = 0.8f, duracionControlDefensa = 1;
  // A wall member's jump clip: the take-off starts the rise, whose two halves of 0.347 s end
  // just before the clip does.
  float duracionSaltoBarrera = 0.85f, despegueBarrera = 0.1f, alturaSaltoBarrera = 0.5f;

  // ---- The goalkeeper ---------------------------------------------------------------------
  // The dive reaches its stretch in half a second (the copy's dive state, whose length times
  // the dive); a weaker keeper's dive plays slower and gets there late.
  float duracionEstirada = 0.5f;
  // Share of the keeper's dive clip at which the stretch is reached (and the dive's sideways
  // progress complete); the rest holds it.
  float estiradaCompleta = 0.8f;
  // The plane the marker is kept on, this far in front of the goal line: the keeper's own.
  float planoPortero = -0.5f;
  std::array<float, 3> velocidadEstiradaPorNivel{0.7f, 0.8f, 0.9f};
  float duracionPasoPortero = 0.5f, duracionLevantarse = 1.2f;
  // Where the hidden copy of the keeper stands, out of sight under the pitch.
  engine::Vector3 copiaPortero{0, -30, 0};
  // The hands' reach over the dive's time and over the ball's distance to the goal plane,
  // and the dive's sideways progress over its time.
  engine::AnimationCurve pesoAlcance, pesoAlcancePorDistancia, curvaEstirada;

  // ---- Cameras -------------------------------------------------------------------------------
  // The match camera rides behind and above the ball it is put on, tilted down, far enough
  // back and wide enough that the footballer's run-up from the side and the goal beside the
  // area at a cross from the goal line are in the picture as the user aims. It stays at the
  // height of a footballer's eyes: the shot flies along the line from the camera to where
  // the swipe ends, and a higher eye would press every shot down.
  engine::Vector3 camaraLocal{0, 2.3f, -7};
  float camaraInclinacion = 8;
  // After a kick the rig drifts to its own place, read at the kick, raised by this: it only
  // rises a little while it turns after the ball, as any drift forward or across the pitch
  // slides the goal off the picture's side at crosses and wide free kicks.
  engine::Vector3 derivaCamara{0, 0.4f, 0};
  float campoVision = 70;
  float campoVisionCelebracion = 62;
  float velocidadCorrecion = 0.02f, limiteAltura = 14;
  // The stand behind the goal cheers at this speed (four steps a second at 1); the side stands
  // sway one step in this many seconds, the right one a little slower.
  float velocidadPublico = 1, pasoPublicoLateral = 0.3f;
  // The finger's trail, a metre in front of the camera.
  float anchoRastro = 0.012f, tiempoRastro = 0.35f;
};

const MatchSceneData& matchSceneData();

}  // namespace scenes
