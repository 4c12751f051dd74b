/*
 * Builds a log entry from a key and a list of parameters, and resolves its name through the log
 * table. The builder calls change this entry and then return it by value, so they can be chained.
 */
#include "gamedata/analytics/LogData.h"

#include "platform/core/Log.h"
#include "tables/TableAccess.h"

const Zindle::Table::TableLogParameterData* LogParameterRow(const std::string& key) {
  return Zindle::Table::TableAccess::GetTableLogParameterData(key);
}

LogData LogData::Create(std::string key) {
  LogData data;
  data.Initialize();
  data.key = std::move(key);
  return data;
}

void LogData::Initialize() {
  // Empties the list in place, so anyone sharing the pointer sees it emptied too.
  if (parameterList) parameterList->clear();
  num = -1;
  name.clear();
}

LogData LogData::AddParametor(std::shared_ptr<const ILogParameter> parameter) {
  GetParametorList().push_back(std::move(parameter));
  return *this;
}

LogData LogData::InsertParametor(int index, std::shared_ptr<const ILogParameter> parameter) {
  ParameterList& list = GetParametorList();
  // An index equal to the size is allowed and appends: a list of 2 takes 0, 1 or 2.
  if (index < 0 || static_cast<std::size_t>(index) > list.size()) {
    platform::Debug::LogWarning("LogData " + key + ": no parameter position " + std::to_string(index) + " in " +
                                std::to_string(list.size()));
    return *this;
  }
  list.insert(list.begin() + index, std::move(parameter));
  return *this;
}

LogData LogData::SetParameters(const ParameterList& parameters) {
  // Replaces the contents and keeps the list object itself.
  GetParametorList() = parameters;
  return *this;
}

LogData::ParameterList& LogData::GetParametorList() {
  // Made on first use; an entry without parameters has no list.
  if (!parameterList) parameterList = std::make_shared<ParameterList>();
  return *parameterList;
}

const Zindle::Table::TableLogData* LogData::TableLogData() const {
  return Zindle::Table::TableAccess::GetTableLogData(key);
}

std::string LogData::LogName() const {
  const Zindle::Table::TableLogData* row = TableLogData();
  // A key without a table row gives an empty name.
  return row ? row->logName() : std::string();
}
