#pragma once
// The live rank table: one row per racer of the unit registry, handed out in
// registry order and slid to the slot of its rank (racers sharing a rank
// share a slot), a crown on the leader and the local player's row drawn
// above the others. Rebuilt on each "OnRank" of the local player's unit;
// empty while this client has no racer of its own.
#include <memory>
#include <string>
#include <vector>

#include "framework/states/BaseUISubState.h"
#include "framework/states/IModel.h"
#include "framework/states/IUIBaseView.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class UIRankScoreElementFrame : public platform::Component {
 public:
  platform::Ref<platform::GameObject> goCrown;
  platform::Ref<platform::Text> textNick;
  platform::Ref<platform::Text> textRank;

  void SetNick(const std::string& nick);
  // Crown exactly for rank 1; the rank in decimal.
  void SetRank(int rank);

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIRankScoreElementFrame, platform::Component, FIELDS(goCrown, textNick, textRank))

class UIRankScoreElement : public platform::Component {
 public:
  platform::Ref<platform::RectTransform> rtThis;
  platform::Ref<UIRankScoreElementFrame> frameSoloMine;
  platform::Ref<UIRankScoreElementFrame> frameSoloOpponent;
  platform::Ref<UIRankScoreElementFrame> frameMine;
  platform::Ref<UIRankScoreElementFrame> frameBlue;
  platform::Ref<UIRankScoreElementFrame> frameRed;
  platform::Tweener<platform::Vector3> slide;  // the running move to its slot

  void OnEnter(int rank, const std::string& nickName, bool isMine, bool isTeam);
  // The frame the race's match type and the flags choose; null for a race
  // that is neither personal nor team.
  UIRankScoreElementFrame* ShownFrame() const;

 protected:
  bool ReceivesFrameHooks() const override { return false; }
  void OnDestroy() override { slide.Kill(); }
};
ZCLASS(UIRankScoreElement, platform::Component,
       FIELDS(rtThis, frameSoloMine, frameSoloOpponent, frameMine, frameBlue, frameRed))

class UIPvPRankTableModel : public Zindle::UIModel {};

class UIPvPRankTableView : public Zindle::IUIBaseView<UIPvPRankTableModel> {
 public:
  static constexpr int kSlotCount = 8;
  static constexpr float kSlideSeconds = 0.1f;

  std::vector<platform::Ref<UIRankScoreElement>> rankElement;
  std::vector<platform::Ref<platform::GameObject>> rankNumElement;
  std::vector<platform::Vector3> elemPositions;  // slot k: where row k stood in the scene

  void OnEnter(const std::shared_ptr<UIPvPRankTableModel>& model) override;
  void OnRefreshRank();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIPvPRankTableView, Zindle::IUIBaseView<UIPvPRankTableModel>, FIELDS(rankElement, rankNumElement))

class UIPvPRankTableState : public Zindle::BaseUISubState<UIPvPRankTableModel, UIPvPRankTableView> {
 public:
  void OnEvent(Zindle::EventMessage& msg) override;
  UIPvPRankTableView* GetView() override;
};
