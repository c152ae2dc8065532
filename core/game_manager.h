#pragma once
// The one object that lives for the whole run: a persistent singleton made from the
// "Game manager" template. Its data side (CareerData: the record, the leagues, the kits,
// the owned-item lists) is saved and loaded here; its lifecycle (creation order, pause and
// resume, scenes, energy, rewards, notifications) is built in the sections below it.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/career_data.h"
#include "core/singleton.h"
#include "core/template_attribute.h"
#include "engine/math/vector2.h"
#include "engine/services/date_time.h"
#include "engine/services/time_span.h"
#include "engine/scene/object.h"

class SaveFailureNotice;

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

  // ---- Lifecycle: settings and language ------------------------------------------------
  // A different language is stored and announced to the handlers; an equal one does nothing.
  void GameLanguage(const std::string& value);
  using LanguageHandler = std::function<void(const std::string&)>;
  // The handler's number, to remove it by.
  int AddOnGameLanguageChanged(LanguageHandler handler);
  void RemoveOnGameLanguageChanged(int handler);
  // 1 when the audio manager's music (effects) are not muted, else 0.
  int HasMusic() const;
  int HasSound() const;

  // ---- Lifecycle: steps the engine runs -----------------------------------------------
  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onPause(bool paused) override;
  void onQuit() override;

  // ---- Lifecycle: scene switching and the career reset --------------------------------
  // Bench and captain for the coming match, then the loading screen for the match.
  void CargarPartido();
  void CargarEntreno();
  void CargarEscena(int escena);
  void CargarMainMenu();
  void ResetAplication();
  void ResetearEstadisticas();
  void ResetearObjetos();
  void ResetPelos();
  void ResetAccesorios();
  void ResetLujo();
  void ResetBotas();

  // ---- Lifecycle: energy and video rewards --------------------------------------------
  void RestarEnergia(int ene);
  void ShowInterstitial();
  // The reward follows the interstitial once it has been shown or has failed.
  void ShowRewardedVideo(bool dobleDinero, bool dineroextra);
  void RewardedSueldoX2();
  void RewardedDinero();
  void RewardedEnergy();

  // ---- Lifecycle: analytic events -----------------------------------------------------
  void AnalyticsMainMenu();
  void AnalyticsJugador();
  void AnalyticsEquipamiento(const std::string& tipo, const std::string& objetoEquipado);
  void AnalyticsEntreno();
  void AnalyticsEntrenarPotencia();
  void AnalyticsEntrenarPrecision();
  void AnalyticsEntrenarResistencia();
  void AnalyticsEntrenoSalir();
  void AnalyticsEquipo();
  void AnalyticsAfinidadEntrenador();
  void AnalyticsAfinidadAficion();
  void AnalyticsPedirTraspaso();
  void AnalyticsTraspasoSi(const std::string& equipoDejado, const std::string& equipoDestino);
  void AnalyticsTraspasoCancelado();
  void AnalyticsTienda();
  void AnalyticsTiendaEquipamiento();
  // Prices are accepted and not sent.
  void AnalyticsComprarEquipamiento(const std::string& tipo, const std::string& objetoComprado, int precio);
  void AnalyticsTiendaBebidas();
  void AnalyticsComprarBebida(const std::string& objetoComprado, int precio);
  void AnalyticsTiendaLujo();
  void AnalyticsComprarLujo(const std::string& tipo, const std::string& objetoComprado, int precio);
  void AnalyticsClasificacion();
  void AnalyticsJuegaPartido();
  void AnalyticsPartidoAbandonado();
  void AnalyticsSalirJuego();
  void AnalyticsInicioTuto();
  void AnalyticsTutoDejado();
  void AnalyticsInicioTutoPartido();
  void AnalyticsTutoPartidoDejado();
  void AnalyticsInicioTutoTienda();
  void AnalyticsTutoTiendaDejado();
  // "Tiempo de juego": minutes since this run began.
  void AnalyticTime();

  // ---- Lifecycle: hand-over fields between scenes -------------------------------------
  int localTemp = 0, visitanteTemp = 0;  // 1-based rows in ligaJugador of the next match
  int gollocal = 0, golvisit = 0;
  bool aftermatch = false;
  bool entrPotencia = false, entrPrecision = false, entrResistencia = false;
  int limiteEntreno = 0;
  float tempValoracion = 0;
  int tempGoles = 0, tempAsis = 0, tempParticipaciones = 0;
  int cuentaOferta = 0;
  int sueldoACobrar = 0;
  int campeon1a = 0, subcampeon1a = 0;
  bool maletin = false, maletinFail = false;
  // Time one energy point takes; the top bar keeps a copy of its own.
  engine::TimeSpan recargaTime = engine::TimeSpan::fromParts(0, 30, 0);
  engine::DateTime inicioSesion;
  // Time left until the next energy point, as the top bar last worked it out.
  engine::TimeSpan tiempoQueFalta;
  // Template data: the on-screen line for saves that fail, on a canvas kept with this object.
  engine::Ref<SaveFailureNotice> saveFailureNotice;

 protected:
  std::string gameLanguage;

 private:
  // Cancels the pending notices and schedules the reminder and, below full energy, the
  // energy-full notice.
  void ReplaceNotifications();
  void sendWithPlayTime(const char* event);
  // After every write of the career: the first failed save tells the player (once, until a
  // save succeeds again); every later save simply tries again.
  void ReportSaveOutcome();

  std::map<int, LanguageHandler> languageHandlers_;
  int nextLanguageHandler_ = 0;
  bool savingFails_ = false;
  // When this run began on the steady clock: the play time does not follow the wall clock
  // when it is set back or forward.
  engine::TimeSpan playStart_;
};
