#pragma once
// The named closed forms of SerializableDictionary that assets and tables
// hold (string keys for table rows, int keys for sheet grids, languages for
// per-language texts). They add nothing to the dictionary itself.
#include <string>
#include <vector>

#include "framework/serialisation/SerializableDictionary.h"
#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/SystemLanguage.h"

namespace Zindle {

template <class TKey, class TValue>
class SerializeDictionary : public SerializableDictionary<TKey, TValue> {
 public:
  using SerializableDictionary<TKey, TValue>::SerializableDictionary;
};

template <class TValue>
class SerializeDictionaryString : public SerializableDictionary<std::string, TValue> {
 public:
  using SerializableDictionary<std::string, TValue>::SerializableDictionary;
};

template <class TValue>
class SerializeDictionaryInt : public SerializableDictionary<int, TValue> {
 public:
  using SerializableDictionary<int, TValue>::SerializableDictionary;
};

class SerializeDictionarySystemLanguageString : public SerializableDictionary<platform::SystemLanguage, std::string> {
 public:
  using SerializableDictionary::SerializableDictionary;
};

class DictionaryStringString : public SerializableDictionary<std::string, std::string> {
 public:
  using SerializableDictionary::SerializableDictionary;
};

struct ColorArrayStorage : Storage<std::vector<platform::Color>> {};

class StringColorArrayDictionary
    : public SerializableDictionary<std::string, std::vector<platform::Color>, ColorArrayStorage> {
 public:
  using SerializableDictionary::SerializableDictionary;
};

// Sample value of the rotation-keyed form.
struct MyClass {
  int i = 0;
  std::string str;

  template <class V>
  void VisitFields(V& v) {
    v("i", i);
    v("str", str);
  }
};

class QuaternionMyClassDictionary : public SerializableDictionary<platform::Quaternion, MyClass> {
 public:
  using SerializableDictionary::SerializableDictionary;
};

}  // namespace Zindle
