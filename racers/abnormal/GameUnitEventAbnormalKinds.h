#pragma once
// The status effects by kind, registered under their class names: the Stat
// kind for rows of apply type Stat, and one class per status type ("Skunk" has
// none). Bonus rates are written under the state's abnormal key and cleared at
// its end, so different rows multiply and one row never stacks with itself.
#include "platform/core/Vector3.h"
#include "racers/unit/GameUnitEvents.h"

class GameUnitEventAbnormalStat : public GameUnitEventAbnormal {
 public:
  void Refeat() override;
  void Defeat() override;
};

class GameUnitEventAbnormalStatusBig : public GameUnitEventAbnormal {
 public:
  void Refeat() override;
  void Defeat() override;
};

class GameUnitEventAbnormalStatusBooster : public GameUnitEventAbnormal {
 public:
  void Refeat() override;
  void Continue() override;
  void Defeat() override;
};

class GameUnitEventAbnormalStatusDash : public GameUnitEventAbnormal {
 public:
  platform::Vector3 direction;
  void Refeat() override;
  void Continue() override;
  void Defeat() override;
};

class GameUnitEventAbnormalStatusEvasion : public GameUnitEventAbnormal {
 public:
  platform::Vector3 direction;
  void Refeat() override;
  void Continue() override;
  void Defeat() override;
};

class GameUnitEventAbnormalStatusGoast : public GameUnitEventAbnormal {
 public:
  void Refeat() override;
  void Defeat() override;
};

class GameUnitEventAbnormalStatusInk : public GameUnitEventAbnormal {
 public:
  void Refeat() override;
};

class GameUnitEventAbnormalStatusInvincible : public GameUnitEventAbnormal {
 public:
  void Refeat() override;
  void Defeat() override;
};

class GameUnitEventAbnormalStatusJump : public GameUnitEventAbnormal {
 public:
  platform::Vector3 startPosition;
  platform::Vector3 direction;
  float knockbackPower = 0;
  float height = 0;
  void Refeat() override;
  void Continue() override;
  void Defeat() override;
};

class GameUnitEventAbnormalStatusKnockback : public GameUnitEventAbnormal {
 public:
  platform::Vector3 direction;
  float knockbackPower = 0;
  platform::Vector3 startPosition;
  void Refeat() override;
  void Continue() override;
  void Defeat() override;
  // The height above the start at progress p.
  virtual float GetY(float p) const;

 protected:
  // Whether the attacker is a registered race unit.
  bool attackerKnown_ = false;
};

class GameUnitEventAbnormalStatusBounce : public GameUnitEventAbnormalStatusKnockback {
 public:
  float bouncePower = 0;
  void Refeat() override;
  float GetY(float p) const override;
};

class GameUnitEventAbnormalStatusStun : public GameUnitEventAbnormal {
 public:
  void Refeat() override;
  void OnExit() override;
};

class GameUnitEventAbnormalStatusWheel : public GameUnitEventAbnormal {
 public:
  void Refeat() override;
  void Defeat() override;
};
