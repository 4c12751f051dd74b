/*
 * Drives a tutorial from row to row: OnEnter picks the first row, OnPlay hands it to the current
 * page, and OnEvent either moves the sequence or passes the event to that page. Pages never call
 * the sequencer; they send an event through UIStateManager, which has to find its way back to
 * OnEvent. Index and the current and previous rows are the shared state, and OnLeave moves them
 * before the delayed task that plays the next page starts. Delays and searches run as timing tasks
 * whose handles are killed with their owner.
 */
#include "ui/tutorial/TutorialStateData.h"

#include <string>

#include "flow/tutorial/TutorialSection.h"
#include "framework/events/EventName.h"
#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/analytics/LogParameter.h"
#include "gamedata/records/UserTutorial.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "racers/course/UnitCourse.h"
#include "racers/unit/GameUnit.h"
#include "racers/unit/GameUnitModel.h"
#include "racers/unit/UnitManager.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "ui/hud/UIControllerView.h"
#include "ui/tutorial/UITutorialState.h"

namespace {

using Zindle::Table::TutorialFocusType;

// Clearing the handle as well makes a repeated call harmless, so StopTasks can run before a play
// and again on destruction.
void TutorialKill(platform::TaskHandle& handle) {
  if (handle) platform::Timing::Current().Kill(handle);
  handle = {};
}

// The local avatar's course copy (and the avatar), or null.
DungeonSectionObject* TutorialAvatarCourse(GameUnit** avatarOut) {
  GameUnit* avatar = UnitManager::Instance()->GetMinePlayerUnit();
  if (avatarOut) *avatarOut = avatar;
  GameUnitModel* model = avatar ? avatar->UnitModel() : nullptr;
  auto* course = model ? dynamic_cast<UnitCourse*>(model->Section.get()) : nullptr;
  return course ? course->Copy() : nullptr;
}

void TutorialNext() { Zindle::UIStateManager::Send(Zindle::EventName::OnNextTutorialPage); }

UICutsceneSystem* TutorialSystemPart() {
  UITutorialView* view = UITutorialView::Current();
  return view ? view->CutSceneSystem.get() : nullptr;
}

}  // namespace

// --- page --------------------------------------------------------------------

BaseTutorialPageData::~BaseTutorialPageData() { StopTasks(); }

// The search routine reads this page's members on each frame, so the destructor also comes through
// here to keep it from outliving the page.
void BaseTutorialPageData::StopTasks() {
  TutorialKill(durationTask_);
  TutorialKill(searchTask_);
}

void BaseTutorialPageData::OnEnter(const TutorialRow* current, const TutorialRow* previous) {
  CurrentTableTutorialData = current;
  PrevTableTutorialData = previous;
}

// True means there is nothing to wait for, which covers a missing row, view or part and a row
// without a marker. False comes only from a part whose OnEnter found no target, and that is what
// starts or continues the search.
bool BaseTutorialPageData::ShowMarker() {
  const TutorialRow* row = CurrentTableTutorialData;
  UITutorialView* view = UITutorialView::Current();
  if (!row || !view) return true;
  switch (row->focusType()) {
    case TutorialFocusType::Focus:
      if (UICutsceneFocus* focus = view->CutSceneFocus.get()) {
        // Has to come before OnEnter, which copies the target's callbacks and sizes the marker
        // with the margins set here. During a search it runs again on each try, giving back the
        // message of the failed one.
        focus->Initialize();
        return focus->OnEnter(row);
      }
      return true;
    case TutorialFocusType::Location:
      if (UICutsceneLocation* location = view->CutSceneLocation.get()) {
        location->SetSpaceSize(100, 100);
        return location->OnEnter(row);
      }
      return true;
    default: return true;
  }
}

void BaseTutorialPageData::OnPlay() {
  // The default page object serves many rows, so tasks of an earlier row must not advance this
  // one.
  StopTasks();
  const TutorialRow* row = CurrentTableTutorialData;
  if (!row) return;
  const bool marked = ShowMarker();
  if (!row->systemScriptKey().empty())
    if (UICutsceneSystem* system = TutorialSystemPart()) system->OnEnter(row);
  platform::Timing& timing = platform::Timing::Current();
  // A duration takes precedence over the search: a timed page with a missing target shows no
  // marker and still advances on time. A lesson page without either waits for its own event.
  if (row->duration() > 0) {
    durationTask_ = timing.CallDelayed(row->duration(), platform::OwnerBound<void()>(TutorialNext));
  } else if (!marked && !IsLesson()) {
    searchTask_ = timing.Run(FocusSearch(), platform::Segment::Update);
  }
}

platform::Routine BaseTutorialPageData::FocusSearch() {
  const TutorialRow* row = CurrentTableTutorialData;
  float waited = 0;
  // OnPlay has already tried once, so each round waits a frame first. Frame times add up to the
  // limit: at 0.5 s a frame there are four more tries before the page gives way.
  while (waited < kFocusSearchSeconds) {
    co_await platform::NextFrame{};
    waited += platform::Time::deltaTime();
    if (ShowMarker()) co_return;
  }
  platform::Debug::LogWarning("[Tutorial] no focus target \"" + (row ? row->focusObjectKey() : std::string()) +
                              "\" for " + (row ? row->Key() : std::string()) + ": the page gives way");
  // Cleared before the advance, so a StopTasks reached from it finds no handle and does not kill
  // the routine that is still running.
  searchTask_ = {};
  TutorialNext();
}

void BaseTutorialPageData::OnClose() { Zindle::UIStateManager::Send(Zindle::EventName::OnCloseTutorial); }

// --- sequencer ---------------------------------------------------------------

BaseTutorialStateData::BaseTutorialStateData() : DefaultPage(std::make_unique<BaseTutorialPageData>()) {}

// The leave routine resumes on this object, so it must not survive it.
BaseTutorialStateData::~BaseTutorialStateData() { TutorialKill(leaveTask_); }

// Without a user tutorial record the result is a static empty list, which keeps the returned
// reference valid and makes the next advance complete the tutorial.
const std::vector<const TutorialRow*>& BaseTutorialStateData::Pages() {
  static const std::vector<const TutorialRow*> none;
  UserTutorial* tutorial = Data::User::Tutorial();
  return tutorial ? tutorial->CurrenTableTutorialDataList : none;
}

void BaseTutorialStateData::HideParts() {
  if (UITutorialView* view = UITutorialView::Current()) view->OnExit();
}

bool BaseTutorialStateData::IsLeaving() const {
  return leaveTask_ && platform::Timing::Current().IsRunning(leaveTask_);
}

// With no pages the current row is null, and the base page's OnPlay then does nothing.
void BaseTutorialStateData::OnEnter() {
  Index = 0;
  const auto& pages = Pages();
  CurrentTableTutorialData = pages.empty() ? nullptr : pages[0];
  PrevTableTutorialData = nullptr;
}

void BaseTutorialStateData::OnPlay() {
  if (!CurPage) CurPage = DefaultPage.get();
  CurPage->OnEnter(CurrentTableTutorialData, PrevTableTutorialData);
  CurPage->OnPlay();
}

// The two sequence events are consumed here and do not reach the page; the page sees the others.
void BaseTutorialStateData::OnEvent(Zindle::EventMessage& msg) {
  if (msg.Msg == Zindle::EventName::OnNextTutorialPage)
    OnLeave();
  else if (msg.Msg == Zindle::EventName::OnCloseTutorial)
    OnClose();
  else if (CurPage)
    CurPage->OnEvent(msg);
}

void BaseTutorialStateData::OnLeave() {
  // A second advance during the delay would raise Index again and skip a row that was never
  // played.
  if (IsLeaving()) return;
  // Runs for the last page too, before completion, so a lesson's leaving work is done in either
  // case.
  if (CurPage) CurPage->OnLeave();
  ++Index;
  const auto& pages = Pages();
  // With three pages Index goes 0, 1, 2, and the advance that makes it 3 completes. Below this
  // check Index is at least 1, so the previous row exists.
  if (Index >= static_cast<int>(pages.size())) {
    OnComplete();
    return;
  }
  CurrentTableTutorialData = pages[static_cast<size_t>(Index)];
  PrevTableTutorialData = pages[static_cast<size_t>(Index - 1)];
  leaveTask_ = platform::Timing::Current().Run(CorLeaveDelay(), platform::Segment::Update);
}

// With a nextDelay of 1 the parts disappear after 0.05 s and the next page plays about 1.05 s
// after the advance.
platform::Routine BaseTutorialStateData::CorLeaveDelay() {
  co_await platform::WaitSeconds{kLeaveDelay};
  HideParts();
  const float delay = PageDelay();
  if (delay > 0) co_await platform::WaitSeconds{delay};
  // Ends the leaving state before the page plays, so an advance sent while it plays is not
  // ignored.
  leaveTask_ = {};
  OnPlay();
}

// OnLeave has already shifted the rows, so the previous one is the row just left.
float BaseTutorialStateData::PageDelay() const {
  return PrevTableTutorialData ? PrevTableTutorialData->nextDelay() : 0.f;
}

void BaseTutorialStateData::OnClose() { HideParts(); }

void BaseTutorialStateData::OnComplete() {
  HideParts();
  Zindle::UIStateManager::Send(Zindle::EventName::OnTutorialComplete);
}

// The unit-change numbers pass a unit index and a section index: 63 and 64 both use unit 3 but
// lead to sections 3 and 4.
std::unique_ptr<BaseTutorialPageData> TutorialStateData_Battle::CreatePage(int exceptionNum) {
  switch (exceptionNum) {
    case 11: return std::make_unique<TutorialStatePageBattle_1>();
    case 21: return std::make_unique<TutorialStatePageBattle_21>();
    case 22: return std::make_unique<TutorialStatePageBattle_22>();
    case 31: return std::make_unique<TutorialStatePageBattle_3>();
    case 41: return std::make_unique<TutorialStatePageBattle_4>();
    case 51: return std::make_unique<TutorialStatePageBattle_5>();
    case 61: return std::make_unique<TutorialStatePageBattle_UnitChange>(1, 1);
    case 62: return std::make_unique<TutorialStatePageBattle_UnitChange>(2, 2);
    case 63: return std::make_unique<TutorialStatePageBattle_UnitChange>(3, 3);
    case 64: return std::make_unique<TutorialStatePageBattle_UnitChange>(3, 4);
    case 100: return std::make_unique<TutorialStatePageBattle_Complete>();
    default: return nullptr;
  }
}

void TutorialStateData_Battle::OnPlay() {
  // The page left behind is destroyed here, after its OnLeave has run.
  lessonPage_ = CurrentTableTutorialData ? CreatePage(CurrentTableTutorialData->exceptionNum()) : nullptr;
  // CurPage does not own its page, so it must be pointed anew once the old lesson page is gone.
  // The base OnPlay then keeps this choice because it is not null.
  CurPage = lessonPage_ ? lessonPage_.get() : DefaultPage.get();
  BaseTutorialStateData::OnPlay();
}

// --- Battle lessons ----------------------------------------------------------

void TutorialStatePageBattle_1::OnEvent(Zindle::EventMessage& msg) {
  if (msg.Msg != Zindle::EventName::Tutorial::UnitGoalLine) return;
  // Without a course copy, or on a section of another type, no trigger is switched off, but the
  // page still advances.
  if (DungeonSectionObject* copy = TutorialAvatarCourse(nullptr))
    if (auto* element = dynamic_cast<TutorialSectionElement*>(copy->CurrentSection())) element->SetTriggerActive(false);
  TutorialNext();
}

void TutorialStatePageBattle_21::OnLeave() {
  UIManager* ui = UIManager::IsValid() ? UIManager::Instance() : nullptr;
  UIRootTutorial* root = ui ? ui->GetRootTutorial() : nullptr;
  if (UIControllerView* controller = root ? UIBaseRoot::View<UIControllerView>(root->UIControllerView) : nullptr)
    controller->OnSyncControllerButton();
}

void TutorialStatePageBattle_22::OnPlay() {
  BaseTutorialPageData::OnPlay();
  Zindle::UIStateManager::Send(Zindle::EventName::OnStartCountDown, 0);
}

// With a mission count of 3 the counter shows 1, 2, 3 and the third release advances; with a count
// of 0 the first one does.
void TutorialStatePageBattle_22::OnEvent(Zindle::EventMessage& msg) {
  if (msg.Msg != Zindle::EventName::Tutorial::UnitControlEnd || !CurrentTableTutorialData) return;
  ++skillCount;
  if (UICutsceneSystem* system = TutorialSystemPart()) system->SetMission(skillCount);
  if (skillCount >= CurrentTableTutorialData->missionCount()) TutorialNext();
}

void TutorialStatePageBattle_3::OnEvent(Zindle::EventMessage& msg) {
  if (msg.Msg == Zindle::EventName::Tutorial::UnitControlEnd) TutorialNext();
}

// A release arms the page and the next effect counts and disarms it. Release, effect, effect,
// release, effect therefore gives 2, and an effect before any release counts nothing.
void TutorialStatePageBattle_4::OnEvent(Zindle::EventMessage& msg) {
  if (msg.Msg == Zindle::EventName::Tutorial::UnitControlEnd) {
    isSkillStart = true;
    return;
  }
  if (msg.Msg != Zindle::EventName::OnAffect || !isSkillStart || !CurrentTableTutorialData) return;
  isSkillStart = false;
  ++missionCount;
  if (UICutsceneSystem* system = TutorialSystemPart()) system->SetMission(missionCount);
  if (missionCount >= CurrentTableTutorialData->missionCount()) TutorialNext();
}

// The unit index is checked against the table's name list before the RPC. The section change needs
// only the course copy, and the log event goes out in any case, as "QUEST_2" for section 2.
void TutorialStatePageBattle_UnitChange::OnLeave() {
  using Zindle::Table::TableItemKeys;
  const std::vector<std::string>* keys =
      Zindle::Table::TableAccess::GetDefineNameList(TableItemKeys::DNL_TUTORIAL_UNIT_KEYS);
  GameUnit* avatar = nullptr;
  DungeonSectionObject* copy = TutorialAvatarCourse(&avatar);
  if (avatar && keys && unitIndex >= 0 && unitIndex < static_cast<int>(keys->size()))
    avatar->SendRPC("R4", (*keys)[static_cast<size_t>(unitIndex)]);
  if (copy) copy->SetSection(sectionIndex);
  LogManager::SendEvent(LogData::Create(TableItemKeys::Log_USERINFLOW_Tutorial_QuestClear)
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_INFLOW_CAT, "TUTORIAL"))
                            .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_INFLOW_VALUE,
                                                                    "QUEST_" + std::to_string(sectionIndex))));
}

// Goes to the game states rather than the UI states that carry the page events.
void TutorialStatePageBattle_Complete::OnLeave() { Zindle::GameStateManager::Send(Zindle::EventName::OnDungeonLeave); }
