/*
 * Keeps its collaborators by reference, so they must all outlive the GameManager.
 */
#include "app/game_manager.h"

GameManager::GameManager(engine::Scene& scene, engine::Application& application, engine::Random& random,
                         engine::RoutineRunner& routines, adsdk::AdsSdk& ads)
    : scene_(scene), application_(application), random_(random), routines_(routines), ads_(ads) {}
