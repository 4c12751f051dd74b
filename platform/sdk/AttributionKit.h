#pragma once
// The install-attribution kit, as a component its manager adds to an object
// of its own. With initializeOnCreation it starts when it wakes; otherwise the
// game sets the keys and calls StartSdk. It starts only with a well-formed app
// key (17 characters) and developer key (32 hexadecimal digits). Once started,
// events and purchase events go as JSON lines to
// <dataDirectory>/attribution.jsonl; before that they are dropped. Keys are
// never logged or written.
#include <filesystem>
#include <map>
#include <string>

#include "platform/core/Component.h"

namespace platform {

class Product;

class AttributionKit : public Component {
 public:
  std::string appKey;
  std::string devKey;
  bool initializeOnCreation = true;

  void Awake() override;
  // False when the keys are missing or malformed (a warning says which, not what).
  bool StartSdk();
  bool isStarted() const { return sdkStarted_; }

  void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values = {});
  // An in-app purchase of a store product.
  void SendPurchaseEvent(const Product& product, const std::map<std::string, std::string>& extra = {},
                         bool restored = false);

  static std::filesystem::path file();  // of the current world

 protected:
  bool ReceivesFrameHooks() const override { return false; }

 private:
  bool sdkStarted_ = false;
};

}  // namespace platform
