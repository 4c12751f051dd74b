#pragma once
// The emoji picker of the race: opens at the HUD's bubble and lists the emoji
// table's rows in key order on its elements (rows beyond them are skipped);
// any touch that begins closes it, once, and it stays on screen until its
// "ClosePopup" clip has ended.
#include <memory>
#include <vector>

#include "framework/popups/UIBasePopupModel.h"
#include "framework/popups/UIBasePopupParam.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "gamedata/common/AnimatorPlayer.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/OwnerBound.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/UIPvPEmoji.h"

class UIDungeonEmojiCollentionPopupParam : public Zindle::UIBasePopupParam<UIDungeonEmojiCollentionPopupParam> {
 public:
  static constexpr const char* POPUP_NAME = "UIDungeonEmojiCollentionPopup";
  static constexpr const char* POPUP_PATH = "Popup/";

  platform::Vector3 position;  // world position of the bubble

  using UIBasePopupParam::Create;
  static UIDungeonEmojiCollentionPopupParam* Create(const platform::Vector3& position);

  // Base clear, the popup root, name and path, the origin.
  void Initialize() override;
  void OnExit() override;
};

class UIDungeonEmojiCollentionPopupModel : public Zindle::UIBasePopupModel {
 public:
  // The stored parameter when it is the picker's own; else null.
  UIDungeonEmojiCollentionPopupParam* Param() const;
};

class UIDungeonEmojiCollentionPopupView : public Zindle::UIBasePopupView<UIDungeonEmojiCollentionPopupModel> {
 public:
  static constexpr const char* kOpenState = "OpenPopup";
  static constexpr const char* kCloseState = "ClosePopup";

  platform::Ref<platform::RectTransform> rtPopup;
  std::vector<platform::Ref<UIPvPEmojiElement>> elements;
  platform::Ref<AnimatorPlayer> animatorPlayer;
  bool isClosing = false;

  void OnEnter(const std::shared_ptr<UIDungeonEmojiCollentionPopupModel>& model) override;
  void OnRefresh() override;
  void OnCloseClick() override;
  // Plays the closing clip and runs `callback` at its end (at once without
  // an animation player); nothing while already closing.
  void OnClose(platform::OwnerBound<void()> callback);
};
ZCLASS(UIDungeonEmojiCollentionPopupView, Zindle::UIBasePopupView<>, FIELDS(rtPopup, elements, animatorPlayer))

class UIDungeonEmojiCollentionPopupState
    : public Zindle::UIBasePopupState<UIDungeonEmojiCollentionPopupModel, UIDungeonEmojiCollentionPopupView> {
 public:
  void OnEnterModel() override;
  void OnUpdate() override;
  // The view's closing clip first; the base exit (model, view destroyed) at its end.
  void OnExit() override;

 private:
  platform::Lifetime lifetime_;  // drops a pending exit once this state is gone
};
