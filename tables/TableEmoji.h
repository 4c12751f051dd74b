#pragma once
// The Emoji table (in-race emotes): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableEmoji", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableEmojiData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableEmojiData : public BaseTableEmojiData {
 public:
  using RowBase = BaseTableEmojiData;
  using BaseTableEmojiData::BaseTableEmojiData;

  void Initialize() override { BaseTableEmojiData::Initialize(); }
};

class TableEmoji : public ITable<TableEmojiData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableEmojiData> _tableDatas;
};

}  // namespace Zindle::Table
