/*
 * Tracks which tutorials are done and which one is running. OnStart matches the entry list to the
 * tutorial table and collects the completed types in TutorialCompletes; Import replaces only the
 * list, so OnStart has to follow it. SetTutorialData picks the running tutorial by key, and the
 * queries resolve that key against the list.
 */
#include "gamedata/records/UserTutorial.h"

#include "gamedata/settings/GlobalData.h"
#include "tables/TableAccess.h"

using Zindle::Table::TableAccess;

void UserTutorial::OnStart() {
  if (const Zindle::Table::TableTutorial::Rows* rows = TableAccess::TableTutorialDictionary()) {
    // Only the first page of each run of equal types gets an entry: pages typed A, A, B, B give
    // two. Leading pages of type None are skipped because the comparison starts from None.
    TutorialType previous = TutorialType::None;
    for (const auto& [pageKey, row] : *rows) {
      if (row.tutorialType() == previous) continue;
      bool present = false;
      for (const UserTutorialData& entry : tutorialDataList) present = present || entry.key == pageKey;
      if (!present) tutorialDataList.emplace_back(pageKey);
      previous = row.tutorialType();
    }
  }
  for (UserTutorialData& entry : tutorialDataList) {
    const Zindle::Table::TableTutorialData* row = TableAccess::GetTableTutorialData(entry.key);
    if (!row) continue;
    entry.tutorialType = row->tutorialType();
    if (entry.isComplete) TutorialCompletes.insert(static_cast<int>(entry.tutorialType));
  }
}

void UserTutorial::Import(UserData::IUserData* data) {
  auto* other = dynamic_cast<UserTutorial*>(data);
  if (!other) return;
  tutorialDataList = other->tutorialDataList;
}

// Looks the entry up by key each time, because OnStart and Import can move the list's elements and
// a kept pointer would dangle.
UserTutorialData* UserTutorial::CurrentTutorialData() {
  if (!currentKey_) return nullptr;
  for (UserTutorialData& entry : tutorialDataList) {
    if (entry.key == *currentKey_) return &entry;
  }
  return nullptr;
}

const UserTutorialData* UserTutorial::CurrentTutorialData() const {
  return const_cast<UserTutorial*>(this)->CurrentTutorialData();
}

void UserTutorial::SetTutorialData(TutorialType type) {
  CurrenTableTutorialDataList = TableAccess::GetTutorialDataList(type);
  if (CurrenTableTutorialDataList.empty()) return;
  currentKey_ = CurrenTableTutorialDataList.front()->Key();
  // A first page without an entry of its own leaves no tutorial current.
  if (!CurrentTutorialData()) currentKey_.reset();
}

void UserTutorial::SetTutorialComplete(TutorialType type) {
  // The entry's flag lets OnStart rebuild the set; the set is what IsTutorialComplete looks in.
  if (UserTutorialData* current = CurrentTutorialData()) current->isComplete = true;
  TutorialCompletes.insert(static_cast<int>(type));
}

void UserTutorial::SetForceTutorialComplete(TutorialType type) {
  SetTutorialData(type);
  SetTutorialComplete(type);
  CurrenTableTutorialDataList.clear();
  currentKey_.reset();
}

UserTutorial::TutorialType UserTutorial::CurrentTutorialType() const {
  const UserTutorialData* current = CurrentTutorialData();
  if (!current) return TutorialType::None;
  const Zindle::Table::TableTutorialData* row = TableAccess::GetTableTutorialData(current->key);
  return row ? row->tutorialType() : TutorialType::None;
}

bool UserTutorial::IsTutorialComplete(TutorialType type) const {
  // With tutorials switched off every type counts as complete, though the set stays unchanged.
  if (!GlobalData::IsShowTutorial()) return true;
  return TutorialCompletes.contains(static_cast<int>(type));
}

bool UserTutorial::IsTutorial(TutorialType type) const {
  const UserTutorialData* current = CurrentTutorialData();
  return current && current->tutorialType == type;
}
