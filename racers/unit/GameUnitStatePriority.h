/*
 * Holds the transition table of the main states as bit masks, so checking a request takes a single
 * AND of the current mask with the requested bit. For example, Dash (256) during Run passes
 * because RunMask contains 256, while Run (8) during Dash fails because DashMask lacks 8.
 */
#pragma once
// GameUnitStatePriority: each main state's priority bit and the mask of the
// priorities that may follow it: a request is entered only when the current
// state's mask holds the requested state's bit (32, 512 and 1024 are unused).
struct GameUnitStatePriority {
  // Each value must stay a distinct power of two, or one state's bit would also admit another.
  static constexpr int Ready = 1;
  static constexpr int Entry = 2;
  static constexpr int Idle = 4;
  static constexpr int Run = 8;
  static constexpr int Goal = 16;
  static constexpr int Dead = 64;
  static constexpr int Action = 128;
  static constexpr int Dash = 256;
  static constexpr int Water = 2048;
  static constexpr int Any = 0x20000000;
  static constexpr int End = 0x40000000;

  static constexpr int ReadyMask = Ready | Entry | Water | Any;
  static constexpr int EntryMask = Entry | Idle | Run | Goal | Dead | Action | Dash | Water | Any | End;
  static constexpr int IdleMask = EntryMask;
  static constexpr int RunMask = Entry | Idle | Goal | Dead | Action | Dash | Water | Any | End;
  // Action is missing from its own mask, so a second action has to wait until the first has left
  // the state.
  static constexpr int ActionMask = Entry | Run | Goal | Dead | Dash | Water | Any | End;
  static constexpr int DashMask = Entry | Idle | Goal | Dead | Dash | Water | Any | End;
  static constexpr int GoalMask = Entry | Idle | Run | Goal | Dead | Water | Any | End;
  static constexpr int DeadMask = Entry | Dead | Any | End;
  // Sinking cannot be interrupted by moving, acting or reaching the goal.
  static constexpr int WaterMask = Dead | Any | End;
  static constexpr int AnyMask = EntryMask;
  static constexpr int EndMask = Any | End;
};
// Pins the numeric sums, so changing a bit or mask means updating these too; DeadMask is 2 + 64 +
// 536870912 + 1073741824 = 1610612802. Idle and Any are covered through EntryMask.
static_assert(GameUnitStatePriority::ReadyMask == 536872963 && GameUnitStatePriority::EntryMask == 1610615262 &&
              GameUnitStatePriority::RunMask == 1610615254 && GameUnitStatePriority::ActionMask == 1610615130 &&
              GameUnitStatePriority::DashMask == 1610615126 && GameUnitStatePriority::GoalMask == 1610614878 &&
              GameUnitStatePriority::DeadMask == 1610612802 && GameUnitStatePriority::WaterMask == 1610612800 &&
              GameUnitStatePriority::EndMask == 1610612736);
