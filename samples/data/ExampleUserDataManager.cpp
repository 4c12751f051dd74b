/*
 * Keeps the current set of user records and hands out pointers into it, null when there is no set.
 * Initialize replaces the whole set, so pointers taken earlier should not be kept across it.
 */
#include "samples/data/ExampleUserDataManager.h"

namespace Zindle::UserData {

void ExampleUserDataManager::Initialize() {
  auto records = std::make_shared<ExampleUserDatas>();
  // Stored before Open and OnStart, so code they run can already reach this set through UserData.
  Instance()->userData_ = records;
  records->Open();
  records->OnStart();
}

const std::shared_ptr<ExampleUserDatas>& ExampleUserDataManager::UserData() { return Instance()->userData_; }

ExampleUser* ExampleUserDataManager::User() {
  ExampleUserDatas* records = UserData().get();
  return records ? &records->user : nullptr;
}

ExampleUserSystem* ExampleUserDataManager::System() {
  ExampleUserDatas* records = UserData().get();
  return records ? &records->system : nullptr;
}

ExampleUserBattlePass* ExampleUserDataManager::BattlePass() {
  ExampleUserDatas* records = UserData().get();
  // The battle pass is optional within the records, so this can be null when User is not.
  return records && records->battlepass ? &*records->battlepass : nullptr;
}

ExampleUserOption* ExampleUserDataManager::Option() {
  ExampleUserDatas* records = UserData().get();
  return records ? &records->option : nullptr;
}

}  // namespace Zindle::UserData
