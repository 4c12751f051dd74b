#pragma once
// The sample player's counters ("user"): level, experience, gold and gems, and
// when the cloud copy was last loaded (never carried over by Copy).
#include "framework/serialisation/SerializeDateTime.h"
#include "platform/core/Class.h"
#include "samples/data/ExampleUserDataBase.h"

namespace Zindle::UserData {

class ExampleUser : public ExampleUserDataBase {
 public:
  int level = 0;
  int exp = 0;
  int gold = 0;
  int gem = 0;
  SerializeDateTime cloudLoadTime;

  // Level 1, no experience, 100 gold, 1 gem.
  void InitData() override {
    level = 1;
    exp = 0;
    gold = 100;
    gem = 1;
  }
  void Copy(const IUserData* other) override {
    const auto* user = dynamic_cast<const ExampleUser*>(other);
    if (user == nullptr) return;
    level = user->level;
    exp = user->exp;
    gold = user->gold;
    gem = user->gem;
  }
};
ZCLASS(ExampleUser, ExampleUserDataBase, FIELDS(level, exp, gold, gem, cloudLoadTime))

}  // namespace Zindle::UserData
