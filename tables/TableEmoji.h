#pragma once
// The Emoji table (in-race emotes): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableEmoji", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableEmojiData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableEmojiData : public BaseTableEmojiData {
 public:
  using RowBase = BaseTableEmojiData;
  using BaseTableEmojiData::BaseTableEmojiData;

  void Initialize() override { BaseTableEmojiData::Initialize(); }
};
ZCLASS(TableEmojiData, BaseTableEmojiData)

class TableEmoji : public ITable<TableEmojiData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableEmojiData> _tableDatas;
};
ZCLASS(TableEmoji, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
