// The application object: one GameManager holds all of the app's state. Its members are the
// glue between that state and the subsystems: each picks its inputs out of the fields and calls
// catalogue/, encounter/ or ads/, where the behaviour lives, and every member is defined here in
// app/ (one file per subsystem). Button actions and mostrarMensaje are public; everything else
// is private.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "adsdk/ads_sdk.h"
#include "catalogue/enemy_record.h"
#include "encounter/encounter_types.h"
#include "engine/application.h"
#include "engine/behaviour.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene.h"

class GameManager final : public engine::Behaviour {
 public:
  GameManager(engine::Scene& scene, engine::Application& application, engine::Random& random,
              engine::RoutineRunner& routines, adsdk::AdsSdk& ads);

  // Set in the scene before the engine calls start().
  engine::SceneObject* canvasInicio = nullptr;                // start screen
  engine::SceneObject* canvasEncounter = nullptr;             // encounter form
  engine::SceneObject* canvasResultadosEncuentros = nullptr;  // results screen
  engine::SceneObject* canvasMensaje = nullptr;               // message box
  engine::SceneObject* canvasAboutUs = nullptr;               // about screen
  engine::SceneObject* contenedorEnemigos = nullptr;          // card container
  engine::SceneObject* enemigo = nullptr;                     // card template

  // Encounter generator: the request, the message box, clearing and generating again.
  void calcularEncuentros();
  void mostrarMensaje(std::string_view cad);
  void cerrarMensaje();
  void clearOpciones();
  void reloadEncounters();
  void cerrarEncuentros();

  // App shell: moving between screens, the about screen, the store page, quitting.
  void abrirEncounter();
  void cerrarEncounterCalculator();
  void abrirAboutUs();
  void cerrarAboutUs();
  void aboutUS();
  void cerrarApp();

 private:
  friend class GameManagerTestAccess;  // tests drive the private stages directly

  // The start-up sequence; the engine calls it once, when the scene starts.
  void start() override;

  // ---- Creature catalogue ----
  void inicializarEnemigos();

  // ---- Encounter generator ----
  // One attempt of a request: returns when the request is over (a success, or no difficulty
  // chosen) and throws when the attempt failed.
  void runAttempt();

  encounter::Budget encounterBudget(std::int32_t partySize, std::int32_t partyLevel,
                                    std::int32_t difficultyIndex) const;
  double averagePartyLevel(std::int32_t partySize, std::int32_t partyLevel) const;
  double encounterCr(double apl, std::int32_t difficultyIndex) const;
  std::int32_t experienciaXcr(double cr) const;
  std::int32_t experienciaPosicion(std::int32_t x) const;
  std::int32_t experiencString(std::optional<std::string_view> cad) const;
  std::int32_t parseFormNumber(std::string_view text, std::int32_t defaultValue) const;

  // The source test and the whole filter test of one record, against the form as it stands.
  bool comprobarPertenencias(std::string_view code) const;
  bool comprobarResultadoParcial(const catalogue::EnemyRecord& record) const;
  encounter::CandidatesByCr buildCandidates() const;

  const encounter::GroupPattern& drawGroupPattern(std::int32_t maxEnemies);
  std::int32_t spendXpBudget(const encounter::GroupPattern& pattern, std::int32_t xpBudget,
                             const encounter::CandidatesByCr& candidatesByCr);

  void buildResultCards();
  void removeResultCards();

  // ---- Advertising ----
  void RequestBanner();
  void RequestInterstitial();
  engine::Routine mostrarAds2();
  engine::Routine mostrarAds();

  // Collaborators, given by the engine.
  engine::Scene& scene_;
  engine::Application& application_;
  engine::Random& random_;
  engine::RoutineRunner& routines_;
  adsdk::AdsSdk& ads_;

  // State.
  std::unique_ptr<catalogue::CrBuckets> listaEnemies;  // absent until the catalogue is built
  std::vector<catalogue::RecordRef> resultados;
  std::int32_t numEncuentros = 0;
  std::shared_ptr<adsdk::BannerView> bannerView;
  std::shared_ptr<adsdk::InterstitialAd> interstitial;
};
