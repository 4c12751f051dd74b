#pragma once
// The framework's own texts: one row per key with nine language columns (ko,
// en, jp, tw, de, fr, pt, es, ru), stored as the asset "TableZindleLocalization"
// and read through ZindleTableAccess.
#include <string>
#include <utility>

#include "framework/SerializeDictionary.h"
#include "tables/DBHelper.h"
#include "tables/ITable.h"

namespace Zindle::Table {

class BaseTableZindleLocalizationData : public ITableData {
 public:
  BaseTableZindleLocalizationData() = default;
  explicit BaseTableZindleLocalizationData(std::string key) : ITableData(std::move(key)) {}

  const std::string& ko() const { return _ko; }
  const std::string& en() const { return _en; }
  const std::string& jp() const { return _jp; }
  const std::string& tw() const { return _tw; }
  const std::string& de() const { return _de; }
  const std::string& fr() const { return _fr; }
  const std::string& pt() const { return _pt; }
  const std::string& es() const { return _es; }
  const std::string& ru() const { return _ru; }

  void SetData(const CellList& cells) override;
  virtual void Initialize() {}

  template <class V>
  void VisitFields(V& v) {
    ITableData::VisitFields(v);
    v("_ko", _ko);
    v("_en", _en);
    v("_jp", _jp);
    v("_tw", _tw);
    v("_de", _de);
    v("_fr", _fr);
    v("_pt", _pt);
    v("_es", _es);
    v("_ru", _ru);
  }

 private:
  std::string _ko;
  std::string _en;
  std::string _jp;
  std::string _tw;
  std::string _de;
  std::string _fr;
  std::string _pt;
  std::string _es;
  std::string _ru;
};

class TableZindleLocalizationData : public BaseTableZindleLocalizationData {
 public:
  using RowBase = BaseTableZindleLocalizationData;
  using BaseTableZindleLocalizationData::BaseTableZindleLocalizationData;

  void Initialize() override { BaseTableZindleLocalizationData::Initialize(); }
};

class TableZindleLocalization : public ITable<TableZindleLocalizationData> {
 public:
  Rows& tableDatas() override { return _tableDatas; }

  template <class V>
  void VisitFields(V& v) {
    ITable<>::VisitFields(v);
    v("_tableDatas", _tableDatas);
  }

 private:
  SerializeDictionaryString<TableZindleLocalizationData> _tableDatas;
};

}  // namespace Zindle::Table
