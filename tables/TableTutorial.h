#pragma once
// The Tutorial table (tutorial pages): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableTutorial", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableTutorialData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableTutorialData : public BaseTableTutorialData {
 public:
  using RowBase = BaseTableTutorialData;
  using BaseTableTutorialData::BaseTableTutorialData;

  void Initialize() override { BaseTableTutorialData::Initialize(); }
};
ZCLASS(TableTutorialData, BaseTableTutorialData)

class TableTutorial : public ITable<TableTutorialData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableTutorialData> _tableDatas;
};
ZCLASS(TableTutorial, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
