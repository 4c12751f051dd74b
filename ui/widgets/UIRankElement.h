#pragma once
// Leaderboard cells, recycled by the scrolling list: rank medal for 1 to 3
// (no number), the number from 4 on; the country flag, name, score and level.
// A player's row is framed differently when it is the player's own.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollerCellView.h"
#include "platform/ui/Text.h"
#include "ui/widgets/CellData.h"

class UIBaseRankElement : public platform::ScrollerCellView {
 public:
  static constexpr const char* kMedals[3] = {"Icon_ImageIcon_Medal_Gold", "Icon_ImageIcon_Medal_Silver",
                                             "Icon_ImageIcon_Medal_Bronze"};

  platform::Ref<platform::Image> imageBG;
  platform::Ref<platform::Image> imageRank;
  platform::Ref<platform::Text> textRank;
  platform::Ref<platform::Image> imageCountry;
  platform::Ref<platform::Text> textName;
  platform::Ref<platform::Text> textLevel;
  platform::Ref<platform::Text> textScore;

  void OnEnter(const CellData& cellData);
  void RefreshCellView() override { OnRefresh(); }
  virtual void OnRefresh() {}

 protected:
  bool ReceivesFrameHooks() const override { return false; }
};
ZCLASS(UIBaseRankElement, platform::ScrollerCellView,
       FIELDS(imageBG, imageRank, textRank, imageCountry, textName, textLevel, textScore))

class UIRankPlayerElement : public UIBaseRankElement {
 public:
  static constexpr const char* kMineFrame = "Frame_ListFrame06_00_s";
  static constexpr const char* kOtherFrame = "Frame_ListFrame06_00_n";

  platform::Ref<platform::Image> imageProfile;

  void SetMine(bool isMine);
};
ZCLASS(UIRankPlayerElement, UIBaseRankElement, FIELDS(imageProfile))

class UIRankCountryElement : public UIBaseRankElement {};
ZCLASS(UIRankCountryElement, UIBaseRankElement)
