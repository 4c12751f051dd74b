/*
 * Creates the attribution kit once and forwards events to it. Until Initialize has succeeded kit_
 * is empty and events are dropped silently.
 */
#include "gamedata/analytics/AttributionManager.h"

#include "gamedata/analytics/AttributionSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

void AttributionManager::Initialize() {
  // A second call is a no-op, while one that failed for lack of settings can be repeated.
  if (kit_) return;
  const AttributionSettings* settings = AttributionSettings::Instance();
  if (!settings) {
    platform::Debug::LogError("[AttributionManager] no AttributionSettings asset; attribution stays off");
    return;
  }
  platform::GameObject* holder = platform::GameObject::Create("AttributionKit");
  // The holder stays inactive until the keys and the creation flag are set, so activation finds
  // the kit configured.
  holder->SetActive(false);
  holder->transform()->SetParent(gameObject()->transform(), false);
  platform::AttributionKit* kit = holder->AddComponent<platform::AttributionKit>();
  kit->appKey = settings->apiKey;
  kit->devKey = settings->apiSecret;
  kit->initializeOnCreation = false;
  holder->SetActive(true);
  kit_ = kit;
  kit->StartSdk();
}

void AttributionManager::SendEvent(const std::string& eventName) {
  if (kit_) kit_->SendEvent(eventName);
}

void AttributionManager::SendIAPEvent(const platform::Product& product) {
  if (kit_) kit_->SendPurchaseEvent(product, {}, false);
}
