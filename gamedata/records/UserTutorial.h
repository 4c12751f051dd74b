#pragma once
// UserTutorial: the saved record "Tutorial": one entry per tutorial (keyed by
// its first page in the tutorial table) with its completion, plus the running
// tutorial and the completed types, rebuilt at start. With tutorials switched
// off in the build flags every tutorial counts as complete.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gamedata/records/IData.h"
#include "gamedata/records/UserDataBase.h"
#include "platform/core/Class.h"
#include "tables/TableEnums.h"
#include "tables/TableTutorial.h"

class UserTutorialData : public UserData::IData {
 public:
  UserTutorialData() = default;
  explicit UserTutorialData(std::string firstPageKey) : IData(std::move(firstPageKey)) {}

  bool isComplete = false;
  Zindle::Table::TutorialType tutorialType = Zindle::Table::TutorialType::None;  // not saved: from the table
};
ZCLASS(UserTutorialData, UserData::IData, FIELDS(isComplete))

class UserTutorial : public UserData::UserDataRecord<UserTutorial> {
 public:
  using TutorialType = Zindle::Table::TutorialType;

  std::vector<UserTutorialData> tutorialDataList;
  std::set<int> TutorialCompletes;                                                   // not saved
  std::vector<const Zindle::Table::TableTutorialData*> CurrenTableTutorialDataList;  // not saved

  void Initialize() override {}
  // One entry per run of same-type rows of the tutorial table; then each
  // entry's type from its row, and the completed types.
  void OnStart() override;
  void OnEmpty() override {}
  // Takes another UserTutorial's entries.
  void Import(UserData::IUserData* data) override;

  // The running tutorial's entry, or null.
  UserTutorialData* CurrentTutorialData();
  const UserTutorialData* CurrentTutorialData() const;
  void ClearCurrentTutorialData() { currentKey_.reset(); }

  // Starts the tutorial of that type: its pages, and the entry of its first
  // page; a type without pages changes nothing.
  void SetTutorialData(TutorialType type);
  // The running entry is complete (when there is one), and so is the type.
  void SetTutorialComplete(TutorialType type);
  void SetForceTutorialComplete(TutorialType type);
  TutorialType CurrentTutorialType() const;
  bool IsTutorialComplete(TutorialType type) const;
  bool IsTutorial() const { return CurrentTutorialData() != nullptr; }
  bool IsTutorial(TutorialType type) const;

 private:
  // The running entry by key, so that a list replaced by an import leaves no
  // dangling entry behind.
  std::optional<std::string> currentKey_;
};
ZCLASS(UserTutorial, UserData::UserDataBase, FIELDS(tutorialDataList))
