/*
 * Runs the sample's start-up steps in order on creation. The text source is installed before the
 * context initialises, and the switch to the ready state comes last, so that state is entered with
 * records and pool already set up.
 */
#include "samples/shell/StartDemo.h"

#include "framework/settings/ZindleContext.h"
#include "framework/states/GameStateManager.h"
#include "samples/data/ExampleUserDataManager.h"
#include "samples/shell/ExamplePoolManager.h"
#include "samples/shell/GameSampleStates.h"
#include "samples/shell/SampleLocalization.h"

namespace Zindle::Demo {

void StartDemo::OnCreate() {
  ZindleBehaviour::OnCreate();
  SampleLocalization::Install();
  if (ZindleContext* context = ZindleContext::Instance()) context->Initialize();
  UserData::ExampleUserDataManager::Initialize();
  ExamplePoolManager::Instance()->Initialize();
  GameStateManager::Instance()->SetNextStateImmediately<GameSampleReadyState>();
}

}  // namespace Zindle::Demo
