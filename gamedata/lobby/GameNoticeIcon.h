#pragma once
// GameNoticeIcon: the notice-mark rules of the lobby buttons, on the game side
// of the data root: attendance asks for attention while today's reward is
// unclaimed, the booster while it is not running. Both read the data root's
// records; without them no mark is asked for.
#include <memory>

#include "framework/events/IEventParam.h"
#include "gamedata/lobby/NoticeIconType.h"
#include "platform/core/OrderedMap.h"

namespace UserData {

class INoticeIconData {
 public:
  virtual ~INoticeIconData() = default;
  virtual NoticeMarkType GetNoticeIconMark() const = 0;
  virtual int GetNoticeCount() const { return 0; }
  virtual void SetNoticeMark(NoticeMarkType, const Zindle::EventParamPtr&) {}
};

class NoticeIconData_Attendance : public INoticeIconData {
 public:
  NoticeMarkType GetNoticeIconMark() const override;
};

class NoticeIconData_Booster : public INoticeIconData {
 public:
  NoticeMarkType GetNoticeIconMark() const override;
};

class GameNoticeIcon {
 public:
  platform::OrderedMap<NoticeIconType, std::unique_ptr<INoticeIconData>> noticeIconDict;

  void OnInitialize();
  // The rule's mark; None without a rule.
  NoticeMarkType GetNoticeIconMark(NoticeIconType type) const;
  void SetNoticeIconMark(NoticeIconType type, NoticeMarkType mark, const Zindle::EventParamPtr& parameters);
};

}  // namespace UserData
