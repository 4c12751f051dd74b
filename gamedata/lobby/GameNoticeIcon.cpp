/*
 * Works out notice marks on request from the current user records instead of storing them.
 * OnInitialize registers a rule for attendance and one for the booster, and GetNoticeIconMark
 * passes the question on, so before registration the answer is None.
 */
#include "gamedata/lobby/GameNoticeIcon.h"

#include "gamedata/Data.h"

namespace UserData {

NoticeMarkType NoticeIconData_Attendance::GetNoticeIconMark() const {
  const UserAttendance* attendance = Data::User::Attendance();
  const UserAttendanceData* today = attendance ? attendance->CurrentAttendanceData() : nullptr;
  // Having no entry for the current day gives no mark, the same as a claimed reward.
  return today && !today->IsRewarded() ? NoticeMarkType::Notice : NoticeMarkType::None;
}

NoticeMarkType NoticeIconData_Booster::GetNoticeIconMark() const {
  const UserBooster* booster = Data::User::Booster();
  return booster && !booster->booster.IsBooster() ? NoticeMarkType::Notice : NoticeMarkType::None;
}

void GameNoticeIcon::OnInitialize() {
  noticeIconDict.insert_or_assign(NoticeIconType::Attendance, std::make_unique<NoticeIconData_Attendance>());
  noticeIconDict.insert_or_assign(NoticeIconType::Booster, std::make_unique<NoticeIconData_Booster>());
}

NoticeMarkType GameNoticeIcon::GetNoticeIconMark(NoticeIconType type) const {
  auto it = noticeIconDict.find(type);
  return it == noticeIconDict.end() ? NoticeMarkType::None : it->second->GetNoticeIconMark();
}

void GameNoticeIcon::SetNoticeIconMark(NoticeIconType type, NoticeMarkType mark,
                                       const Zindle::EventParamPtr& parameters) {
  auto it = noticeIconDict.find(type);
  // A type without a rule is ignored; otherwise the rule decides what the mark does.
  if (it != noticeIconDict.end()) it->second->SetNoticeMark(mark, parameters);
}

}  // namespace UserData
