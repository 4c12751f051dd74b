#pragma once
// The Action table (skill and hit actions) and its asset "TableAction". A row
// turns its targetMask bits (Ally 1, Opponent 2) into the physics layer mask
// of the units it may hit, for the current race and layers (ActionTargetHook).
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/ActionTargetHook.h"
#include "tables/BaseTableActionData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableActionData : public BaseTableActionData {
 public:
  using RowBase = BaseTableActionData;
  using BaseTableActionData::BaseTableActionData;

  void Initialize() override { BaseTableActionData::Initialize(); }

  // For an acting unit on layer myLayer; 0 for a layer outside 0-31.
  int GetTargetMask(int myLayer) const;
  // The same for given bits and race.
  static int TargetMask(int targetMask, int myLayer, const ActionTargets& targets);
};
ZCLASS(TableActionData, BaseTableActionData)

class TableAction : public ITable<TableActionData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableActionData> _tableDatas;
};
ZCLASS(TableAction, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
