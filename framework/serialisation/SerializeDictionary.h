/*
 * The dictionary types here pick the key, value and storage arguments of SerializableDictionary
 * and inherit its constructors, so each can also be built from a plain ordered map. Their ZCLASS
 * lines name that dictionary as the base, which is where the stored arrays m_keys and m_values are
 * registered. StringColorArrayDictionary alone passes a storage type of its own and so stores
 * holders; the others store their values directly.
 */
#pragma once
// The named closed forms of SerializableDictionary that assets and tables
// hold (string keys for table rows, int keys for sheet grids, languages for
// per-language texts). They add nothing to the dictionary itself.
#include <string>
#include <vector>

#include "framework/serialisation/SerializableDictionary.h"
#include "platform/core/Class.h"
#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/SystemLanguage.h"

namespace Zindle {

// Hash and equality stay at std::hash and std::equal_to, so TKey must work with both. TValue must
// be default-constructible, because the store hook sizes m_values first and then assigns each
// slot.
template <class TKey, class TValue>
class SerializeDictionary : public SerializableDictionary<TKey, TValue> {
 public:
  using SerializableDictionary<TKey, TValue>::SerializableDictionary;
};
ZCLASS_TEMPLATE((class TKey, class TValue), (SerializeDictionary<TKey, TValue>), (SerializableDictionary<TKey, TValue>))

template <class TValue>
class SerializeDictionaryString : public SerializableDictionary<std::string, TValue> {
 public:
  using SerializableDictionary<std::string, TValue>::SerializableDictionary;
};
ZCLASS_TEMPLATE((class TValue), (SerializeDictionaryString<TValue>), (SerializableDictionary<std::string, TValue>))

template <class TValue>
class SerializeDictionaryInt : public SerializableDictionary<int, TValue> {
 public:
  using SerializableDictionary<int, TValue>::SerializableDictionary;
};
ZCLASS_TEMPLATE((class TValue), (SerializeDictionaryInt<TValue>), (SerializableDictionary<int, TValue>))

class SerializeDictionarySystemLanguageString : public SerializableDictionary<platform::SystemLanguage, std::string> {
 public:
  using SerializableDictionary::SerializableDictionary;
};
// A base with commas goes into ZCLASS through an alias.
using SystemLanguageStringDictionaryBase = SerializableDictionary<platform::SystemLanguage, std::string>;
ZCLASS(SerializeDictionarySystemLanguageString, SystemLanguageStringDictionaryBase)

class DictionaryStringString : public SerializableDictionary<std::string, std::string> {
 public:
  using SerializableDictionary::SerializableDictionary;
};
using StringStringDictionaryBase = SerializableDictionary<std::string, std::string>;
ZCLASS(DictionaryStringString, StringStringDictionaryBase)

struct ColorArrayStorage : Storage<std::vector<platform::Color>> {};
// The colour list sits in the data field that Storage registers. A key with two colours therefore
// gives one m_values entry whose data holds both, and keys still pair with entries by index.
ZCLASS(ColorArrayStorage, Storage<std::vector<platform::Color>>)

class StringColorArrayDictionary
    : public SerializableDictionary<std::string, std::vector<platform::Color>, ColorArrayStorage> {
 public:
  using SerializableDictionary::SerializableDictionary;
};
using StringColorArrayDictionaryBase =
    SerializableDictionary<std::string, std::vector<platform::Color>, ColorArrayStorage>;
// Being the holder form, this type has no positional GetKey(int) or GetValue(int); only the direct
// form defines them.
ZCLASS(StringColorArrayDictionary, StringColorArrayDictionaryBase)

// Sample value of the rotation-keyed form.
struct MyClass {
  int i = 0;
  std::string str;
};
ZCLASS(MyClass, FIELDS(i, str))

class QuaternionMyClassDictionary : public SerializableDictionary<platform::Quaternion, MyClass> {
 public:
  using SerializableDictionary::SerializableDictionary;
};
using QuaternionMyClassDictionaryBase = SerializableDictionary<platform::Quaternion, MyClass>;
// Lookup and load compare whole rotations through std::equal_to, so of two stored keys that
// compare equal the later one's MyClass remains.
ZCLASS(QuaternionMyClassDictionary, QuaternionMyClassDictionaryBase)

}  // namespace Zindle
