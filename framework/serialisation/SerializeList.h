#pragma once
// A growable list that the serializer stores as a plain JSON array.
#include <vector>

#include "platform/core/JsonTraits.h"

namespace Zindle {

template <class T>
class SerializeList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
};

}  // namespace Zindle

template <class T>
struct platform::JsonTraits<Zindle::SerializeList<T>> {
  static void Write(JsonValue& out, const Zindle::SerializeList<T>& list, WriteContext& ctx) {
    WriteJson(out, static_cast<const std::vector<T>&>(list), ctx);
  }
  static Result<void> Read(const JsonValue& in, Zindle::SerializeList<T>& list, ReadContext& ctx) {
    return ReadJson(in, static_cast<std::vector<T>&>(list), ctx);
  }
};
