#pragma once
// The value of an asset column (a clip, texture, material or template of the resources folder): its
// resource path, so that a row belongs to no world. Get() resolves the path in the current world each
// time (kept alive in that world once found); null for an empty path, without a current world, or when
// no T is there. Stored as {"$asset": path} like an engine reference; two references compare by path.
#include <cstddef>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/assets/ObjectReference.h"
#include "platform/assets/Resources.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/Object.h"

namespace Zindle::Table {

namespace detail {
using AssetLoad = platform::Object* (*)(const std::string& path);
// The current world's asset of that type at `path`, loaded by `load` and remembered for the world; null
// without a current world.
platform::Object* ResolveAsset(const std::string& path, std::type_index type, AssetLoad load);
}  // namespace detail

template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  platform::Ref<T> Get() const { return platform::Ref<T>(get()); }
  T* get() const {
    if (path_.empty()) return nullptr;
    detail::AssetLoad load =
        +[](const std::string& path) -> platform::Object* { return platform::Resources::Load<T>(path); };
    return static_cast<T*>(detail::ResolveAsset(path_, typeid(T), load));
  }
  T* operator->() const {
    T* target = get();
    if (target == nullptr) throw platform::NullReferenceError("no asset at \"" + path_ + "\"");
    return target;
  }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const AssetRef& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.path_ == b.path_; }

 private:
  std::string path_;
};

}  // namespace Zindle::Table

namespace platform {

template <class T>
struct JsonTraits<Zindle::Table::AssetRef<T>> {
  static constexpr detail::RegisteredName<T> TypeName{};

  static void Write(JsonValue& out, const Zindle::Table::AssetRef<T>& ref, WriteContext&) {
    if (ref.path().empty()) {
      out = nullptr;
    } else {
      out = JsonValue::object();
      out["$asset"] = ref.path();
    }
  }
  static Result<void> Read(const JsonValue& in, Zindle::Table::AssetRef<T>& ref, ReadContext& ctx) {
    if (in.is_null()) {
      ref = {};
      return Ok();
    }
    auto path = in.is_object() ? in.find("$asset") : in.end();
    if (path == in.end()) return ctx.Mismatch("{\"$asset\": path}", in);
    if (!path->is_string()) return ctx.Mismatch("a resource path in \"$asset\"", *path);
    ref = Zindle::Table::AssetRef<T>(path->get<std::string>());
    return Ok();
  }
};

}  // namespace platform
