#pragma once
// Base of every non-template resource (settings assets, text, descriptors):
// an engine object owned by its world's resources cache, named after its file.
// A Ref to one reads null once it is destroyed or unloaded as unused.
#include <string>

#include "platform/core/Object.h"

namespace platform {

class Asset;
namespace detail {
// Set by the resources cache when it loads the asset.
void SetResourcePath(Asset& asset, std::string path);
}  // namespace detail

class Asset : public Object {
 public:
  // The resource path it was loaded from ("GlobalData/GlobalData"); empty for
  // an asset made in code.
  const std::string& resourcePath() const { return resourcePath_; }

 protected:
  Asset() = default;

 private:
  friend void detail::SetResourcePath(Asset& asset, std::string path);
  std::string resourcePath_;
};

// The engine's base of settings assets: a registered subclass is read from an
// ".asset.json" file by its type name and held, mutable, in memory.
class ScriptableObject : public Asset {
 protected:
  ScriptableObject() = default;
};

}  // namespace platform
