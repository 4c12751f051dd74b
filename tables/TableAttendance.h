#pragma once
// The Attendance table (the daily login rewards of a seven-day cycle): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableAttendance", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "platform/core/Class.h"
#include "tables/BaseTableAttendanceData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableAttendanceData : public BaseTableAttendanceData {
 public:
  using RowBase = BaseTableAttendanceData;
  using BaseTableAttendanceData::BaseTableAttendanceData;

  void Initialize() override { BaseTableAttendanceData::Initialize(); }
};
ZCLASS(TableAttendanceData, BaseTableAttendanceData)

class TableAttendance : public ITable<TableAttendanceData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

 private:
  ZCLASS_FRIEND;
  SerializeDictionaryString<TableAttendanceData> _tableDatas;
};
ZCLASS(TableAttendance, ITable<>, FIELDS(_tableDatas))

}  // namespace Zindle::Table
