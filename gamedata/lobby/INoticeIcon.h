#pragma once
// INoticeIcon: a lobby button's notice mark (a UI component): the notice type
// it shows, and its renewal with a mark.
#include "gamedata/lobby/NoticeIconType.h"

class INoticeIcon {
 public:
  virtual ~INoticeIcon() = default;
  virtual NoticeIconType IconType() const = 0;
  virtual void OnRenewal(NoticeMarkType mark) = 0;
};
