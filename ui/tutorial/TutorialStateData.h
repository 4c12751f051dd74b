#pragma once
// The tutorial sequencer and its pages. The sequencer walks the running
// tutorial's page list: an advance ("OnNextTutorialPage") leaves the page,
// waits 0.05 s, hides the overlay's parts, waits the left row's nextDelay and
// plays the next page; an advance in the meantime is ignored; past the last
// page the tutorial completes ("OnTutorialComplete"). A page shows its row's
// marker and text and, with a duration, advances by itself; a plain page
// whose focus target is missing looks for it each frame for 2 s (popups
// register their targets late) and then gives way with a warning. The Battle
// sequencer makes a lesson page for each row by its exception number.
#include <memory>
#include <vector>

#include "framework/events/EventMessage.h"
#include "platform/core/OwnerBound.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/Timing.h"
#include "tables/TableTutorial.h"

using TutorialRow = Zindle::Table::TableTutorialData;

class BaseTutorialPageData {
 public:
  static constexpr float kFocusSearchSeconds = 2.f;

  BaseTutorialPageData() = default;
  BaseTutorialPageData(const BaseTutorialPageData&) = delete;
  BaseTutorialPageData& operator=(const BaseTutorialPageData&) = delete;
  virtual ~BaseTutorialPageData();

  const TutorialRow* CurrentTableTutorialData = nullptr;
  const TutorialRow* PrevTableTutorialData = nullptr;

  virtual void OnEnter(const TutorialRow* current, const TutorialRow* previous);
  virtual void OnPlay();
  virtual void OnEvent(Zindle::EventMessage& msg) { (void)msg; }
  virtual void OnLeave() {}
  virtual void OnClose();
  // Lesson pages advance on what the player does, never for a missing target.
  virtual bool IsLesson() const { return false; }

 protected:
  void StopTasks();
  // The marker of the row; false when its focus target is missing.
  bool ShowMarker();

 private:
  platform::Routine FocusSearch();
  platform::TaskHandle durationTask_;
  platform::TaskHandle searchTask_;
};

class BaseTutorialStateData {
 public:
  static constexpr float kLeaveDelay = 0.05f;

  BaseTutorialStateData();
  BaseTutorialStateData(const BaseTutorialStateData&) = delete;
  BaseTutorialStateData& operator=(const BaseTutorialStateData&) = delete;
  virtual ~BaseTutorialStateData();

  std::unique_ptr<BaseTutorialPageData> DefaultPage;
  BaseTutorialPageData* CurPage = nullptr;
  const TutorialRow* CurrentTableTutorialData = nullptr;
  const TutorialRow* PrevTableTutorialData = nullptr;
  int Index = 0;

  virtual void OnEnter();
  virtual void OnPlay();
  virtual void OnEvent(Zindle::EventMessage& msg);
  virtual void OnLeave();
  virtual platform::Routine CorLeaveDelay();
  virtual float PageDelay() const;
  virtual void OnClose();
  virtual void OnComplete();

  bool IsLeaving() const;

 protected:
  // The running tutorial's rows (the saved tutorial record's page list).
  static const std::vector<const TutorialRow*>& Pages();
  static void HideParts();

  std::unique_ptr<BaseTutorialPageData> lessonPage_;

 private:
  platform::TaskHandle leaveTask_;
};

class TutorialStateData_Battle : public BaseTutorialStateData {
 public:
  // The page for a row's exception number; null for a plain page.
  static std::unique_ptr<BaseTutorialPageData> CreatePage(int exceptionNum);

  void OnPlay() override;
  void OnComplete() override { BaseTutorialStateData::OnComplete(); }
};

// --- Battle lessons ----------------------------------------------------------

// On a goal line: the current tutorial segment's trigger goes off, then the page advances.
class TutorialStatePageBattle_1 : public BaseTutorialPageData {
 public:
  void OnEvent(Zindle::EventMessage& msg) override;
  bool IsLesson() const override { return true; }
};

class TutorialStatePageBattle_5 : public TutorialStatePageBattle_1 {};

// Leaving shows the controller's skill button.
class TutorialStatePageBattle_21 : public BaseTutorialPageData {
 public:
  void OnLeave() override;
  bool IsLesson() const override { return true; }
};

// Starts the skill's cool-down, then counts skill releases up to the row's mission count.
class TutorialStatePageBattle_22 : public BaseTutorialPageData {
 public:
  int skillCount = 0;
  void OnPlay() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  bool IsLesson() const override { return true; }
};

// A skill release advances.
class TutorialStatePageBattle_3 : public BaseTutorialPageData {
 public:
  void OnEvent(Zindle::EventMessage& msg) override;
  bool IsLesson() const override { return true; }
};

// Counts the action effects that follow a skill release, one per release.
class TutorialStatePageBattle_4 : public BaseTutorialPageData {
 public:
  bool isSkillStart = false;
  int missionCount = 0;
  void OnEvent(Zindle::EventMessage& msg) override;
  bool IsLesson() const override { return true; }
};

// Leaving changes the avatar's character ("R4") and its segment.
class TutorialStatePageBattle_UnitChange : public BaseTutorialPageData {
 public:
  TutorialStatePageBattle_UnitChange(int unit, int section) : unitIndex(unit), sectionIndex(section) {}
  int unitIndex;
  int sectionIndex;
  void OnLeave() override;
  bool IsLesson() const override { return true; }
};

// Leaving sends the game "OnDungeonLeave".
class TutorialStatePageBattle_Complete : public BaseTutorialPageData {
 public:
  void OnLeave() override;
  bool IsLesson() const override { return true; }
};
