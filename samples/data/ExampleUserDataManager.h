#pragma once
// The current world's sample records: Initialize makes a new container, opens it
// (file or defaults) and starts it, replacing the one before. Holders of
// UserData() keep theirs; the accessors answer null before the first Initialize.
#include <memory>

#include "framework/singletons/Singleton.h"
#include "samples/data/ExampleUserDatas.h"

namespace Zindle::UserData {

class ExampleUserDataManager : public Singleton<ExampleUserDataManager> {
 public:
  static void Initialize();

  static const std::shared_ptr<ExampleUserDatas>& UserData();
  static ExampleUser* User();
  static ExampleUserSystem* System();
  static ExampleUserBattlePass* BattlePass();
  static ExampleUserOption* Option();

 private:
  std::shared_ptr<ExampleUserDatas> userData_;
};

}  // namespace Zindle::UserData
