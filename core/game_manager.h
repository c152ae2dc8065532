#pragma once
// The one object that lives for the whole run: a persistent singleton made from the
// "Game manager" template. Its data side (CareerData: the record, the leagues, the kits,
// the owned-item lists) is saved and loaded here; its lifecycle (creation order, pause and
// resume, scenes, energy, rewards, notifications) is built in the sections below it.
#include <optional>
#include <string>

#include "core/career_data.h"
#include "core/singleton.h"
#include "core/template_attribute.h"
#include "engine/math/vector2.h"

class GameManager : public Singleton<GameManager>, public CareerData {
 public:
  static TemplateAttribute Template() { return TemplateAttribute("Game manager", true); }

  // ---- Data side: accessors ----------------------------------------------------------
  ::GamePersistentData& GamePersistentData() { return gamePersistentData; }
  ::Partidos& Partidos() { return partidos; }
  ::DataTemporalPartidos& DataTemporalPartidos() { return dataTemporal; }
  const std::string& GameLanguage() const { return gameLanguage; }

  // ---- Data side: persistence, through the platform's store ---------------------------
  // The record, its dates, the settings, the player's league and the owned-item lists, as
  // one grouped write.
  void SaveData();
  // Reads them back (missing or unreadable values give the defaults), applies the audio
  // mutes to the audio manager (creating it when needed) and makes a new fixture table and
  // score holder.
  void LoadData();
  void SaveLigas();
  void LoadLigas();
  // Every key of the store, the consent included.
  void DeleteData();

  // ---- Data side: league algorithms on the store and the game's random source ---------
  using CareerData::ActualizarLigas;
  using CareerData::EquiposInteresados;
  void ActualizarLigas(std::string_view pais);
  void EquiposInteresados();

  // ---- Data side: appearance ---------------------------------------------------------
  // Texture offsets of one shirt digit (0 to 9; anything else gives (0, 0)).
  static engine::Vector2 DorsalDerecho(int dorsalderecho);
  static engine::Vector2 DorsalIzquierdo(int dorsalizquierdo);
  static engine::Vector2 DorsalSoloDer(int dorsal);
  static engine::Vector2 DorsalSoloIzq(int dorsal);
  // The name of hair-style template "Pelos/Pelo<index>", or nothing when no such template.
  static std::optional<std::string> LoadPelo(int index);

 protected:
  std::string gameLanguage;
};
