#pragma once
// NoticeIconManager: the lobby's notice marks per notice type, renewed with
// the marks of GameNoticeIcon. A mark is held by weak handle: a type without
// one, or whose one was destroyed, is passed over.
#include "framework/singletons/Singleton.h"
#include "framework/utilities/InterfaceRef.h"
#include "gamedata/lobby/INoticeIcon.h"
#include "gamedata/lobby/NoticeIconType.h"
#include "platform/core/OrderedMap.h"

class NoticeIconManager : public Zindle::Singleton<NoticeIconManager> {
 public:
  platform::OrderedMap<NoticeIconType, Zindle::InterfaceRef<INoticeIcon>> NoticeIconDict;

  // Registers the icon under its type, replacing an earlier one.
  void AddIcon(INoticeIcon* icon);
  void ClearIcon() { NoticeIconDict.clear(); }
  void SetNotice(NoticeIconType type, NoticeMarkType mark);
  void OnRefreshNotice(NoticeIconType type);
  // Every type but None, in declaration order.
  void OnRefreshNoticeAll();

 private:
  INoticeIcon* LiveIcon(NoticeIconType type) const;
};
