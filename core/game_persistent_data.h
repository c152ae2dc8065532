/*
 * Holds the values of one career in private fields, each read and changed through a getter and a
 * setter that share one name. The setters written out here only assign, and storing the record is
 * left to GameManager::SaveData, so a change lasts beyond the run only after a save. Game code
 * goes through the accessors, while engine::RecordFields reaches the fields directly. The three
 * training statistics are the exception: they are public and can be changed without their setters.
 */
#pragma once
// The career save record. Counter setters clamp at zero, affinities to 0..100, and the
// three statistic getters cap at 100 while the fields themselves may go beyond.
#include <string>

#include "engine/math/color.h"
#include "engine/services/date_time.h"

namespace engine {
// Declared without a body so that the record can befriend it below without including the code that
// defines it.
template <class T>
struct RecordFields;
}

// Inside the class an accessor can hide a type of the same name, as Color does, which is why such
// types are written with their namespace.
class GamePersistentData {
 public:
  // The name field takes this many characters; a stored name is cut to it on reading too.
  static constexpr int kNameCharacters = 16;

  // While this is false, GameManager::onCreate neither works out a welcome-back reward nor saves.
  // A career reset puts it back to false.
  bool Iniciado() const { return empezado; }
  void Iniciado(bool v) { empezado = v; }
  // Backed by primerPartido despite the different name. False is the value of a fresh record and
  // also the one a career reset restores.
  bool Tutorial() const { return primerPartido; }
  void Tutorial(bool v) { primerPartido = v; }
  bool TutorialTienda() const { return tutorialTienda; }
  void TutorialTienda(bool v) { tutorialTienda = v; }
  // The shop tutorial's gift of coins has been given in this career.
  bool RegaloTienda() const { return regaloTienda; }
  void RegaloTienda(bool v) { regaloTienda = v; }
  int Jornada() const { return jornada; }
  void Jornada(int v);
  int JornadasSinEventos() const { return jornadasSinEventos; }
  void JornadasSinEventos(int v);
  // The moment from which the next energy point is counted. GameManager::RestarEnergia moves it to
  // now only when energy is spent from full, so spending again below full does not restart the
  // wait.
  engine::DateTime TiempoCuentaAtras() const { return tiempoCuentaAtras; }
  void TiempoCuentaAtras(engine::DateTime v) { tiempoCuentaAtras = v; }
  bool ExtraExtra() const { return extraExtra; }
  void ExtraExtra(bool v) { extraExtra = v; }
  bool Traspasado() const { return traspasado; }
  void Traspasado(bool v) { traspasado = v; }
  // A bonus on top of the basic salary, not the whole factor: with 0.5 and 200 gained coins the
  // salary is 1.5 * 200 = 300, and the video reward doubles that to 600.
  float XSueldo() const { return multiplicadorSueldo; }
  void XSueldo(float v);
  bool PlusEntrenador() const { return plusEntrenador; }
  void PlusEntrenador(bool v) { plusEntrenador = v; }
  bool PlusAficion() const { return plusAficion; }
  void PlusAficion(bool v) { plusAficion = v; }
  bool PlusEntrenos() const { return plusEntrenos; }
  void PlusEntrenos(bool v) { plusEntrenos = v; }
  bool PlusEventos() const { return plusEventos; }
  void PlusEventos(bool v) { plusEventos = v; }
  const std::string& Nombre() const { return name; }
  // Keeps the text at whatever length it is given; kNameCharacters is not applied here.
  void Nombre(std::string v) { name = std::move(v); }
  int DorsalDerecha() const { return dorsalDerecha; }
  void DorsalDerecha(int v);
  int DorsalIzquierda() const { return dorsalIzquierda; }
  void DorsalIzquierda(int v);
  const std::string& Liga() const { return liga; }
  void Liga(std::string v) { liga = std::move(v); }
  // The season is derived from this value as age minus 17 when the main menu event is sent.
  int Edad() const { return edad; }
  void Edad(int v);
  int Team() const { return team; }
  void Team(int v);
  // May stand above full energy, since the video reward adds 5 without an upper limit. Code that
  // tests for full must therefore use "at least", as RestarEnergia does.
  int Stamina() const { return stamina; }
  void Stamina(int v);
  int Coins() const { return coins; }
  void Coins(int v);
  // Kept apart from Coins: the doubled-salary reward is calculated from this amount and leaves the
  // field as it is.
  int GainedCoins() const { return gainedCoins; }
  void GainedCoins(int v);
  int Diamantes() const { return diamonds; }
  void Diamantes(int v);
  // Decides the place in the next match: below 25 the player starts on the bench, and from 95 he
  // is captain. With 80 here and 50 for the fans, Liderazgo() gives 65.
  float Entrenador() const { return entrenador; }
  void Entrenador(float v);
  float Aficion() const { return aficion; }
  void Aficion(float v);
  bool Suplente() const { return suplente; }
  void Suplente(bool v) { suplente = v; }
  bool Capitan() const { return capitan; }
  void Capitan(bool v) { capitan = v; }
  // The cap hides any surplus: with the field at 120 this returns 100, so Potencia(Potencia() + 5)
  // would start from 100 and lose 20. Add to the public field to keep it.
  int Potencia() const;
  void Potencia(int v);
  int Precision() const;
  void Precision(int v);
  int Resistencia() const;
  void Resistencia(int v);
  const std::string& Textura() const { return textura; }
  void Textura(std::string v) { textura = std::move(v); }
  const std::string& Botas() const { return botas; }
  void Botas(std::string v) { botas = std::move(v); }
  // Model assets by name; empty for none.
  const std::string& Cuerpo() const { return cuerpo; }
  void Cuerpo(std::string v) { cuerpo = std::move(v); }
  const std::string& Pelo() const { return pelo; }
  void Pelo(std::string v) { pelo = std::move(v); }
  // The type needs its namespace here, because inside the class plain Color names this accessor.
  engine::Color Color() const { return color; }
  void Color(engine::Color v) { color = v; }
  int TotalPases() const { return totalPases; }
  void TotalPases(int v);
  int TotalGoals() const { return totalGoals; }
  void TotalGoals(int v);
  int TotalAsistencias() const { return totalAsist; }
  void TotalAsistencias(int v);
  int TotalPartidos() const { return totalMatch; }
  void TotalPartidos(int v);
  int TotalGanados() const { return totalWin; }
  void TotalGanados(int v);
  bool PocionEnergia() const { return pocionEnergia; }
  void PocionEnergia(bool v) { pocionEnergia = v; }
  bool PocionPotencia() const { return pocionPotencia; }
  void PocionPotencia(bool v) { pocionPotencia = v; }
  bool PocionPrecision() const { return pocionPrecision; }
  void PocionPrecision(bool v) { pocionPrecision = v; }
  bool PocionResistencia() const { return pocionResistencia; }
  void PocionResistencia(bool v) { pocionResistencia = v; }
  // Both affinity flags are cleared by GameManager::CargarPartido, so neither outlasts the start
  // of the next match.
  bool AffinityCoach() const { return affinityCoach; }
  void AffinityCoach(bool v) { affinityCoach = v; }
  bool AffinityFans() const { return affinityFans; }
  void AffinityFans(bool v) { affinityFans = v; }
  // Set by GameManager::onCreate for a started career: true after an absence of 12 hours or more,
  // false otherwise.
  bool NotificationReward() const { return notificationReward; }
  void NotificationReward(bool v) { notificationReward = v; }
  // Written when the game pauses, resumes or quits, and compared with the current time at the next
  // creation to measure the absence.
  engine::DateTime LeaveTime() const { return leaveTime; }
  void LeaveTime(engine::DateTime v) { leaveTime = v; }
  // The number in the hair template's name, so 7 stands for "Pelos/Pelo7". No range is checked
  // here; GameManager::LoadPelo returns nothing for a number without a template.
  int PeloIndex() const { return peloIndex; }
  void PeloIndex(int v) { peloIndex = v; }
  // The player's leadership: the mean of the two affinities.
  float Liderazgo() const { return (entrenador + aficion) * 0.5f; }

  // Open to training and equipment, which change them without the clamps.
  int potencia = 0;
  int precision = 0;
  int resistencia = 0;

 private:
  // Every specialisation gets access to the private fields, so values set that way skip the clamps
  // of the setters and must already be in range.
  template <class T>
  friend struct engine::RecordFields;

  // The initial values below describe a career that has not begun.
  bool empezado = false;
  bool primerPartido = false;
  bool tutorialTienda = false;
  // Matchdays count from 1, unlike the other counters, which begin at 0.
  int jornada = 1;
  int jornadasSinEventos = 0;
  engine::DateTime tiempoCuentaAtras;
  bool extraExtra = false;
  bool traspasado = false;
  float multiplicadorSueldo = 0;
  bool plusEntrenador = false;
  bool plusAficion = false;
  bool plusEntrenos = false;
  bool plusEventos = false;
  std::string name;
  int dorsalDerecha = 0;
  int dorsalIzquierda = 0;
  std::string liga;
  int edad = 0;
  int team = 0;
  int stamina = 0;
  int coins = 0;
  int gainedCoins = 0;
  int diamonds = 0;
  float liderazgo = 0;  // stored, never written; Liderazgo() derives the value
  float entrenador = 0;
  float aficion = 0;
  bool suplente = false;
  bool capitan = false;
  std::string textura;
  std::string botas;
  std::string cuerpo;
  std::string pelo;
  engine::Color color = engine::Color::clear();
  int totalPases = 0;
  int totalGoals = 0;
  int totalAsist = 0;
  int totalMatch = 0;
  int totalWin = 0;
  bool pocionEnergia = false;
  bool pocionPotencia = false;
  bool pocionPrecision = false;
  bool pocionResistencia = false;
  bool affinityCoach = false;
  bool affinityFans = false;
  bool notificationReward = false;
  engine::DateTime leaveTime;
  // Starts at 1 rather than 0, so a fresh record already names a hair style, "Pelos/Pelo1".
  int peloIndex = 1;
  bool regaloTienda = false;
};
