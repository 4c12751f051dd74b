#pragma once
// The emoji layer: the bubble button (dimmed to 0.3 while cooling down)
// opens the picker; a picked emoji goes as "R16" to every member from the
// local player's racer, and each client shows it over the sender's racer for
// "DV_EMOJI_COOL_SECOND" seconds. A key without an emoji row (peers may send
// any text) shows nothing and takes nothing from the pool.
#include <memory>
#include <string>

#include "framework/states/BaseUISubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/DateTime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class UIPvPEmojiCollectionModel : public Zindle::UIModel {
 public:
  float emojiCoolSec = 0;
  platform::DateTime useTime;  // the last emoji sent; the earliest date before the first

  // Reads the cool-down from the define values.
  void OnEnter() override;
  // More than emojiCoolSec seconds since useTime, by the device's clock.
  bool IsEmojiBubble() const;
};

class UIPvPEmojiCollectionView : public Zindle::IUIBaseView<UIPvPEmojiCollectionModel> {
 public:
  static constexpr const char* kEmojiTemplate = "UIEmoji";
  static constexpr float kCoolingAlpha = 0.3f;

  platform::Ref<platform::RectTransform> rtBubble;
  platform::Ref<platform::CanvasGroup> canvasGroupBubble;

  void OnBubbleClick();
  void ShowEmoji(int viewID, const std::string& key);
  void OnUpdate();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIPvPEmojiCollectionView, Zindle::IUIBaseView<UIPvPEmojiCollectionModel>, FIELDS(rtBubble, canvasGroupBubble),
       METHODS(OnBubbleClick))

class UIPvPEmojiCollectionState : public Zindle::BaseUISubState<UIPvPEmojiCollectionModel, UIPvPEmojiCollectionView> {
 public:
  void OnEnterModel() override;
  void OnUpdate() override;
  void OnEvent(Zindle::EventMessage& msg) override;
  UIPvPEmojiCollectionView* GetView() override;
};

// One emoji of the picker popup.
class UIPvPEmojiElement : public platform::Component {
 public:
  std::string key;
  platform::Ref<platform::Image> imageEmoji;

  void OnEnter(const std::string& emojiKey);
  void OnEmojiSelect();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIPvPEmojiElement, platform::Component, FIELDS(key, imageEmoji), METHODS(OnEmojiSelect))

// A shown emoji, from the UI pool: it follows its racer in its own late
// update and goes back to the pool once, when the racer is gone or its time
// is up, whichever comes first.
class UIEmoji : public platform::Component {
 public:
  static constexpr float kFollowSpeed = 20.0f;

  int viewID = 0;
  platform::Ref<platform::RectTransform> rectTransform;
  platform::Ref<platform::Image> imageEmoji;
  float startTime = 0;

  void OnEnter(int unitViewID, const std::string& key);
  void Refresh();
  void OnExit();
  bool IsShown() const { return isShown_; }

 protected:
  void LateUpdate() override { Refresh(); }

 private:
  bool isShown_ = false;
};
ZCLASS(UIEmoji, platform::Component, FIELDS(rectTransform, imageEmoji))
