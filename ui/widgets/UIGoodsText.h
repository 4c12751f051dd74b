#pragma once
// UIGoodsText: a counter label counting from the value it last showed
// (prevValue) up to the current one (value); each step stores the shown value
// back into prevValue. The gold and trophy counters read the player's main
// record and keep their shown value in the display cache (GameCach), so the
// lobby can show the old value while a reward is still flying
// (RefreshPrevForce) and count up when it lands. Without a data root both read
// 0 and writes go nowhere.
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UIGoods.h"

class UIGoodsText : public UIGoods {
 public:
  platform::Ref<platform::Text> textGoods;

  virtual int value() const = 0;
  virtual void SetValue(int value) = 0;
  virtual int prevValue() const = 0;
  virtual void SetPrevValue(int value) = 0;

  void Refresh() { RefreshEffect(); }
  void RefreshEffect();
  // The count jumps: prevValue becomes value first.
  void RefreshForce();
  // Shows prevValue at once, without a count.
  void RefreshPrevForce();

 private:
  void Show(int shown);
};
ZCLASS(UIGoodsText, UIGoods, FIELDS(textGoods))

class UIGoodsTextGold : public UIGoodsText {
 public:
  int value() const override;
  void SetValue(int value) override;
  int prevValue() const override;
  void SetPrevValue(int value) override;
};
ZCLASS(UIGoodsTextGold, UIGoodsText)

class UIGoodsTextTrophy : public UIGoodsText {
 public:
  int value() const override;
  void SetValue(int value) override;
  int prevValue() const override;
  void SetPrevValue(int value) override;
};
ZCLASS(UIGoodsTextTrophy, UIGoodsText)

// A counter of its own two numbers.
class UIGoodsTextNum : public UIGoodsText {
 public:
  int _value = 0;
  int _prevValue = 0;

  int value() const override { return _value; }
  void SetValue(int value) override { _value = value; }
  int prevValue() const override { return _prevValue; }
  void SetPrevValue(int value) override { _prevValue = value; }

  void OnEnter(int startValue, int value);
};
ZCLASS(UIGoodsTextNum, UIGoodsText)
