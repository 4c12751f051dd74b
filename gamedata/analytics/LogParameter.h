#pragma once
// One typed parameter of an analytics event, keyed by a row of the
// log-parameter table ("LP_" keys), which gives the name actually sent. The
// letter after "LP_" tells the kind: S text, I 64-bit integer, D 64-bit real.
// LogParameter<>::Create makes the kind a value needs (integers widen to 64
// bits, floats to double).
#include <cstdint>
#include <string>
#include <utility>

#include "tables/TableLogParameter.h"

class ILogParameter {
 public:
  virtual ~ILogParameter() = default;
  // The log-parameter row of the key; null without one.
  virtual const Zindle::Table::TableLogParameterData* TableLogParameterData() const = 0;
  virtual const std::string& Key() const = 0;
  // The row's name; "" without a row.
  virtual std::string Name() const = 0;
};

template <class T = void>
class LogParameter : public ILogParameter {
 public:
  LogParameter(std::string parameterKey, T parameterValue)
      : key(std::move(parameterKey)), value(std::move(parameterValue)) {}

  const Zindle::Table::TableLogParameterData* TableLogParameterData() const override;
  const std::string& Key() const override { return key; }
  std::string Name() const override {
    const Zindle::Table::TableLogParameterData* row = TableLogParameterData();
    return row ? row->name() : std::string();
  }
  const T& Value() const { return value; }

  std::string key;
  T value;
};

// Looks the row up in the current world's tables.
const Zindle::Table::TableLogParameterData* LogParameterRow(const std::string& key);

template <class T>
const Zindle::Table::TableLogParameterData* LogParameter<T>::TableLogParameterData() const {
  return LogParameterRow(key);
}

// The factory: LogParameter<>::Create(key, value).
template <>
class LogParameter<void> {
 public:
  static LogParameter<std::string> Create(std::string key, std::string value) {
    return {std::move(key), std::move(value)};
  }
  static LogParameter<std::string> Create(std::string key, const char* value) {
    return {std::move(key), std::string(value)};
  }
  static LogParameter<int64_t> Create(std::string key, int32_t value) { return {std::move(key), value}; }
  static LogParameter<int64_t> Create(std::string key, int64_t value) { return {std::move(key), value}; }
  static LogParameter<double> Create(std::string key, float value) {
    return {std::move(key), static_cast<double>(value)};
  }
  static LogParameter<double> Create(std::string key, double value) { return {std::move(key), value}; }
};
