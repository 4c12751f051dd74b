#pragma once
// UINoticeIcon: a lobby button's notice mark. Enabled, it registers with the
// notice icon manager under its own type (one icon per type) and renews itself
// with the mark it holds; the manager then renews it with the marks of the
// game's rules. The mark's root (Offset) shows for any mark but None; the dot
// (GoNotice, optional) for the Notice and New bits.
#include "framework/singletons/ZindleBehaviour.h"
#include "gamedata/lobby/INoticeIcon.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

class UINoticeIcon : public Zindle::ZindleBehaviour, public INoticeIcon {
 public:
  NoticeIconType iconType = NoticeIconType::None;
  NoticeMarkType markType = NoticeMarkType::None;
  platform::Ref<platform::Transform> Offset;
  platform::Ref<platform::GameObject> GoNotice;

  NoticeIconType IconType() const override { return iconType; }
  // A type other than None is taken, registered and renewed with the held mark.
  void OnEnter(NoticeIconType type);
  void OnRenewal() { OnRenewal(markType); }
  void OnRenewal(bool isNotice) { OnRenewal(isNotice ? NoticeMarkType::Notice : NoticeMarkType::None); }
  void OnRenewal(NoticeMarkType mark) override;
  void OnClick() { OnRenewal(markType); }

  ZCLASS_FRIEND;

 protected:
  void OnEnable() override { OnEnter(iconType); }
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UINoticeIcon, Zindle::ZindleBehaviour, FIELDS(FIELD("IconType", iconType), markType, Offset, GoNotice),
       METHODS(OnClick))
