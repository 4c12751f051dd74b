/*
 * Splits the battle-pass popup into a reusable base layer and a thin concrete one. The base view
 * and base cell work on the general battle-pass record, which the base model exposes through one
 * virtual call, while the concrete classes supply the parameter type and the click rules. The
 * parameter shares ownership of the record; the model, view and cells pass it on as plain pointers
 * and accept null. Claims travel from cell to state as events, and the state then refreshes the
 * view.
 */
#pragma once
// The example battle-pass popup: one recycled cell per tier (the first one
// 300 tall), each with a free and a premium slot, the star progress of the
// current tier and a premium button. A claim only moves the in-memory claimed
// tier (nothing is granted or saved). The sample sells no premium track: the
// premium button says so, and every premium slot answers "Coming soon".
#include <memory>
#include <optional>

#include "framework/events/EventMessage.h"
#include "framework/popups/UIBasePopupState.h"
#include "framework/popups/UIBasePopupView.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/ScrollerCellView.h"
#include "platform/ui/Text.h"
#include "samples/data/ExampleRewardData.h"
#include "samples/data/ExampleUserBattlePass.h"
#include "samples/popups/ExampleUIPopupOf.h"
#include "samples/popups/ExampleUIRewardPopup.h"

namespace Zindle::UI {

// Carries the record into the popup and shares its ownership while the popup is open.
class ExampleUIBattlePassPopupParam : public UIBasePopupParam<ExampleUIBattlePassPopupParam> {
 public:
  static constexpr const char* TEMPLATE_NAME = "TemplateUIBattlePassPopup";

  // Null is allowed: the list is then empty and the state ignores claim events.
  std::shared_ptr<UserData::ExampleUserBattlePassData> Data;

  using UIBasePopupParam::Create;
  // Creates the parameter first and then stores the record, since Initialize clears Data.
  static ExampleUIBattlePassPopupParam* Create(std::shared_ptr<UserData::ExampleUserBattlePassData> data);

  void Initialize() override;
  void OnExit() override;
};

// Lets the base view reach its data without knowing the concrete record or parameter type. Another
// kind of pass can reuse the view by deriving a model from this and overriding BaseData().
class ExampleUIBaseBattlePassPopupModel : public UIBasePopupModel {
 public:
  virtual UserData::ExampleUserBaseBattlePassData* BaseData() const = 0;
};

class ExampleUIBattlePassPopupModel : public ExampleUIBaseBattlePassPopupModel {
 public:
  bool isPremium = false;  // whether premium was bought, as at entry

  // Null unless the stored parameter is exactly of this type, so callers must check it.
  ExampleUIBattlePassPopupParam* Param() const;
  UserData::ExampleUserBaseBattlePassData* BaseData() const override { return Data(); }
  // The same record as BaseData(), under its concrete type; the pointer is borrowed from the
  // parameter.
  UserData::ExampleUserBattlePassData* Data() const;
};

// The star progress of the current tier.
class ExampleUIBattlePassProgress : public platform::Component {
 public:
  platform::Ref<platform::Text> textTier;
  platform::Ref<platform::Text> textStarRange;
  platform::Ref<platform::Image> tmageFill;
  platform::Ref<platform::GameObject> goStar;

  // Each reference may be unset, in which case that part is skipped; this allows a template with
  // only some of the widgets.
  void OnRefresh(const UserData::ExampleUserBaseBattlePassData& data);

 protected:
  // Redrawn only when the view calls OnRefresh, so it takes no per-frame hooks.
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(ExampleUIBattlePassProgress, platform::Component, FIELDS(textTier, textStarRange, tmageFill, goStar))

// One tier's cell.
class ExampleUIBaseBattlePassRewardElement : public platform::ScrollerCellView {
 public:
  // Both storages are empty until the first OnEnter; refreshes and clicks do nothing before that.
  std::optional<ExampleRewardStorageData> freeRewardData;
  std::optional<ExampleRewardStorageData> premiumRewardData;
  // Borrowed from the popup's parameter. While it is null, the cell neither redraws nor reacts to
  // clicks.
  UserData::ExampleUserBaseBattlePassData* battlePassData = nullptr;
  int num = 0;  // the tier, from 1

  platform::Ref<platform::Text> textNum;
  platform::Ref<ExampleUIRewardElement> freeRewardElement;
  platform::Ref<ExampleUIRewardElement> premiumRewardElement;
  platform::Ref<platform::GameObject> goFreeDone;
  platform::Ref<platform::GameObject> goPremiumDone;
  platform::Ref<platform::GameObject> goPremiumLock;
  platform::Ref<platform::GameObject> goTableAvailable;
  platform::Ref<platform::GameObject> GoPrevTierTimeFrame;
  platform::Ref<platform::Text> TextNextTireTime;

  // Binds the cell to a tier from a zero-based index, so index 4 becomes tier 5. It runs again
  // whenever the scroller asks for a view, so it has to replace what the previous tier left
  // behind.
  void OnEnter(UserData::ExampleUserBaseBattlePassData* data, int index);
  void RefreshCellView() override;
  // The base cell wires both slots to these two handlers; the derived cell decides whether a click
  // claims, warns or is refused.
  virtual void OnFreeRewardClick() = 0;
  virtual void OnPrimiumRewardClick() = 0;
  virtual void OnRefresh();

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(ExampleUIBaseBattlePassRewardElement, platform::ScrollerCellView,
       FIELDS(textNum, freeRewardElement, premiumRewardElement, goFreeDone, goPremiumDone, goPremiumLock,
              goTableAvailable, GoPrevTierTimeFrame, TextNextTireTime))

class ExampleUIBattlePassRewardElement : public ExampleUIBaseBattlePassRewardElement {
 public:
  void OnFreeRewardClick() override;
  void OnPrimiumRewardClick() override;
};
ZCLASS(ExampleUIBattlePassRewardElement, ExampleUIBaseBattlePassRewardElement)

template <class T>
class ExampleUIBaseBattlePassPopupView : public UIBasePopupView<T>, public platform::IScrollerDelegate {
 public:
  // Applies to data index 0 only; later cells take cellSize.
  static constexpr float FIRST_CELL_SIZE = 300;
  // The same key the cells use for their locked toast, so the button and a locked premium slot
  // show the same text.
  static constexpr const char* PREMIUM_UNAVAILABLE_KEY = "ZindleLocalization_Toast_3";

  platform::Ref<platform::Scroller> scroll;
  // The cell handed to the scroller as the pattern for its views; it must derive from the base
  // reward element for binding to work.
  platform::Ref<ExampleUIBaseBattlePassRewardElement> battlePassRewardFrame;
  platform::Ref<ExampleUIBattlePassProgress> battlePassProgress;
  platform::Ref<platform::Text> textSeason;
  platform::Ref<platform::Text> textSeasonTime;
  // Shown only while premium has not been bought, and decided anew on each refresh.
  platform::Ref<platform::GameObject> GoPremiumButton;
  // A template field; left at 0, all cells after the first would have no height.
  float cellSize = 0;

  void OnEnter(const std::shared_ptr<T>& model) override;
  void OnRefresh() override;
  // Asks the scroller for a cell and binds it to the tier at dataIndex; cellIndex plays no part.
  virtual platform::ScrollerCellView* GetCellView(platform::Scroller& scroller, int dataIndex, int cellIndex) override;
  virtual int GetNumberOfCells(platform::Scroller& scroller) override;
  virtual float GetCellViewSize(platform::Scroller& scroller, int dataIndex) override;
  virtual void OnPremiumClick();
  virtual void OnInfoClick() {}

 protected:
  // Model belongs to a base class that depends on T, so it is found only through this->.
  UserData::ExampleUserBaseBattlePassData* Data() const { return this->Model ? this->Model->BaseData() : nullptr; }
};
ZCLASS_TEMPLATE((class T), (ExampleUIBaseBattlePassPopupView<T>), UIBasePopupView<>,
                FIELDS(scroll, battlePassRewardFrame, battlePassProgress, textSeason, textSeasonTime, GoPremiumButton,
                       cellSize))

class ExampleUIBattlePassPopupView : public ExampleUIBaseBattlePassPopupView<ExampleUIBattlePassPopupModel> {
 public:
  // Adds nothing to the base behaviour, but gives this class its own member for the METHODS list
  // below.
  void OnPremiumClick() override { ExampleUIBaseBattlePassPopupView::OnPremiumClick(); }
  void OnInfoClick() override {}
};
using ExampleUIBattlePassPopupViewBase = ExampleUIBaseBattlePassPopupView<ExampleUIBattlePassPopupModel>;
ZCLASS(ExampleUIBattlePassPopupView, ExampleUIBattlePassPopupViewBase, METHODS(OnPremiumClick, OnInfoClick))

class ExampleUIBattlePassPopupState
    : public UIBasePopupState<ExampleUIBattlePassPopupModel, ExampleUIBattlePassPopupView> {
 public:
  // Also works without a parameter being passed in, as one is created; it then holds no record.
  void OnEnterModel() override;
  // A claim moves the claimed tier and refreshes the view.
  void OnEvent(EventMessage& msg) override;
};

}  // namespace Zindle::UI
