#pragma once
// LogData: one analytics event before it is sent: the event key (a row of the
// log table, "Log_" keys, which gives the name sent), its parameters in the
// order added, and an optional number and text suffix of the name. A small
// value: setters change the record and return it by value so calls chain,
// and copies share one parameter list (made on first use).
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "gamedata/analytics/LogParameter.h"
#include "tables/TableLog.h"

class LogData {
 public:
  using ParameterList = std::vector<std::shared_ptr<const ILogParameter>>;

  // A new record of that key: no parameters, no number, no name.
  static LogData Create(std::string key);
  // No parameters, no number, no name; the key stays.
  void Initialize();

  LogData AddParametor(std::shared_ptr<const ILogParameter> parameter);
  template <class P>
  requires std::is_base_of_v<ILogParameter, P> LogData AddParametor(P parameter) {
    return AddParametor(std::make_shared<const P>(std::move(parameter)));
  }
  // Inserts at `index` (0 to the count); another index inserts nothing and warns.
  LogData InsertParametor(int index, std::shared_ptr<const ILogParameter> parameter);
  template <class P>
  requires std::is_base_of_v<ILogParameter, P> LogData InsertParametor(int index, P parameter) {
    return InsertParametor(index, std::make_shared<const P>(std::move(parameter)));
  }
  // The list becomes these parameters, in order.
  template <class... P>
  LogData SetParameters(P... parameters) {
    GetParametorList().clear();
    (AddParametor(std::move(parameters)), ...);
    return *this;
  }
  LogData SetParameters(const ParameterList& parameters);

  LogData SetNumber(int number) {
    num = number;
    return *this;
  }
  LogData SetName(std::string text) {
    name = std::move(text);
    return *this;
  }
  int GetNumber() const { return num; }
  const std::string& GetName() const { return name; }
  ParameterList& GetParametorList();

  const std::string& Key() const { return key; }
  // The log row of the key; null without one.
  const Zindle::Table::TableLogData* TableLogData() const;
  // The row's logName; "" without a row.
  std::string LogName() const;

  std::string key;
  std::shared_ptr<ParameterList> parameterList;
  int num = -1;      // a number suffix; -1 for none
  std::string name;  // a text suffix; empty for none
};
