#pragma once
// The enumerations of the design tables, stored in assets and title data as
// their integer values and read from sheets by member name (any case). The
// store kit's product kind (InApp column productType) is registered here too,
// so that sheets can name it.
#include <cstdint>

#include "platform/core/Enum.h"
#include "platform/sdk/PurchasingKit.h"

namespace Zindle::Table {

ZENUM(StatType, int32_t, None = 0, MoveSpeed = 1, Mass = 2, Radius = 3, AtkRange = 4, AtkDuration = 5,
      AtkDotDuration = 6, NormalRunSpeedRate = 7, NormalRunDuration = 8, NormalScaleRate = 9, NormalDuration = 10,
      NormalBoosterSpeedRate = 11, NormalBoosterDuration = 12, NormalInvincibleSpeedRate = 13,
      NormalInvincibleDuration = 14, AbnormalMoveSpeedRate = 15, AbnormalDuration = 16, JumpPower = 17,
      KnockbackPower = 18, BouncePower = 19, ReactionMoveDuration = 20, ControllerValue = 21)
ZENUM(UnitClassType, int32_t, Defender = 0, Mid = 1, Chaser = 2)
ZENUM(IndicatorType, int32_t, None = 0, Activate = 1, Range = 2, Jump = 3)
ZENUM(UnitPointType, int32_t, None = 0, UI = 1, Head = 2, Shot = 3, Center = 4, Ground = 5)
ZENUM(RootType, int32_t, None = 0, Parent = 1, Position = 2)
ZENUM(ActionHitTargetType, int32_t, Self = 0, SelfIgnore = 1, SelfEqual = 2, SelfEqualIgnore = 3)
ZENUM(ActionApplyType, int32_t, None = 0, Attack = 1, Abnormal = 2, All = 3)
ZENUM(ActionArea, int32_t, Single = 0, Area = 1, Screen = 2)
ZENUM(ActionAreaShapeType, int32_t, None = 0, Circle = 1, Box = 2)
ZENUM(ActionActuationType, int32_t, Instant = 0, Durability = 1)
// Bits of the Action column targetMask.
ZENUM(ActionTargetType, int32_t, None = 0, Ally = 1, Opponent = 2)
ZENUM(AbnormalApplyType, int32_t, Stat = 0, Status = 1)
ZENUM(AbnormalStatusType, int32_t, Dash = 0, Skunk = 1, Stun = 2, Bounce = 3, Knockback = 4, Ink = 5, Big = 6,
      Goast = 7, Evasion = 8, Jump = 9, Wheel = 10, Booster = 11, Invincible = 12)
ZENUM(AbnormalActuationType, int32_t, Invoke = 0, Duration = 1, DurationAccumulate = 2, Permanent = 3)
ZENUM(RewardType, int32_t, None = 0, Gold = 1, Trophy = 2, Exp = 3)
ZENUM(PriceType, int32_t, Free = 0, Ads = 1, Gold = 2, Gem = 3, Cash = 4)
ZENUM(AdProductType, int32_t, None = 0, ResultReward = 1, Booster = 2, ShopGold = 3)
ZENUM(ShopType, int32_t, Gold = 0)
ZENUM(SoundPlayType, int32_t, BGM = 0, PlayOneShot = 1, PlaySFX = 2)
ZENUM(TutorialType, int32_t, None = 0, Battle = 1, PersonalMatch = 2, NickChange = 3, TeamMatch = 4)
ZENUM(TutorialFocusType, int32_t, None = 0, Location = 1, Focus = 2)
// Index into the difficulty lists of the define values.
ZENUM(DifficultyType, int32_t, Easy = 0, Normal = 1, Hard = 2)
// PvE: a race filled with computer racers.
ZENUM(PlayType, int32_t, None = 0, PvP = 1, PvE = 2)
ZENUM(MatchType, int32_t, None = 0, Personal = 1, Team = 2)
ZENUM(ControllerType, int32_t, None = 0, AB = 1, ColorMatch = 2, OneToTen = 3, Timing = 4, Skunk = 5)
ZENUM(CoinType, int32_t, None = 0, Gold = 1)
// The title-data entry names of the tables that backend title data may override.
ZENUM(TableTitle, int32_t, DefineValue = 0, DefineValueList = 1, Attendance = 2, Town = 3, Building = 4, Reward = 5,
      Shop = 6, Unit = 7, UnitLevel = 8)

}  // namespace Zindle::Table

template <>
struct platform::EnumRegistration<platform::ProductType> {
  static const EnumInfo& Info() {
    static const EnumInfo info =
        MakeEnumInfo<ProductType>("ProductType", {{"Consumable", ProductType::Consumable},
                                                  {"NonConsumable", ProductType::NonConsumable},
                                                  {"Subscription", ProductType::Subscription}});
    return info;
  }
};
