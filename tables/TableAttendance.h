#pragma once
// The Attendance table (the daily login rewards of a seven-day cycle): its row class, whose rows carry no
// behaviour beyond their columns, and its asset "TableAttendance", read through
// TableAccess.
#include "framework/serialisation/SerializeDictionary.h"
#include "tables/BaseTableAttendanceData.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class TableAttendanceData : public BaseTableAttendanceData {
 public:
  using RowBase = BaseTableAttendanceData;
  using BaseTableAttendanceData::BaseTableAttendanceData;

  void Initialize() override { BaseTableAttendanceData::Initialize(); }
};

class TableAttendance : public ITable<TableAttendanceData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }
  const Rows& tableDatas() const override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableAttendanceData> _tableDatas;
};

}  // namespace Zindle::Table
