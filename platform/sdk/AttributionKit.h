#pragma once
// The install-attribution kit, a component its manager adds. It starts on waking
// when initializeOnCreation, else by StartSdk, and only with an app key of 17
// characters and a developer key of 32 hex digits. Started, it writes events as
// JSON lines to <dataDirectory>/attribution.jsonl; keys are never logged.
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
