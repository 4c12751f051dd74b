/*
 * Connects shop cards to payment. RefreshCard fills a card and gives it a click callback, the
 * click calls Purchase, and a successful result sends the frame's UI event with the entry. The
 * same entry pointer travels through all these steps, so the menu's entries must stay in place
 * while a callback may still use them.
 */
#include "ui/widgets/UIShopFrame.h"

#include "framework/states/UIStateManager.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/purchase/PurchaseManager.h"
#include "platform/core/Enum.h"
#include "platform/core/OwnerBound.h"
#include "tables/TableItemKeys.h"
#include "tables/TableShop.h"

using Zindle::Table::PriceType;
using Zindle::Table::TableItemKeys;

void UIBaseShopFrame::OnExit() {
  for (const auto& element : shopElements)
    if (UIBaseShopElement* e = element.get()) e->OnExit();
}

void UIBaseShopFrame::RefreshCard(UIShopElementCard& card, UserData::ShopData& entry) {
  const Zindle::Table::TableShopData* row = entry.TableData();
  if (!row) return;
  // Initialize blanks the card's count and OnEnter fills it, so this order matters.
  card.Initialize();
  card.OnEnter(&entry);
  // Setting the event replaces the earlier callback, so a refreshed card buys its new entry and
  // not the one it showed before.
  card.SetEvent([this, entry = &entry] { Purchase(entry); });
  // The impression is logged on each refresh of an ad offer's card, not just the first.
  if (row->priceType() == PriceType::Ads)
    LogManager::SendEvent(LogData::Create(TableItemKeys::Log_ADVERTISEMENT_Impression)
                              .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_CAT, "IMPRESSION"))
                              .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_TYPE, "RV"))
                              .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_ADS_DTL,
                                                                      platform::EnumName(row->adProductType()))));
}

void UIBaseShopFrame::Purchase(UserData::ShopData* entry) {
  const Zindle::Table::TableShopData* row = entry ? entry->TableData() : nullptr;
  if (!row) return;
  const PurchaseData data = PurchaseData::Create(row->priceType(), row->price(), "")
                                .SetAdType(row->adProductType(), AdType::Reward)
                                .SetInAppKey(row->inappKey());
  // Ads and the store answer later: the entry is the frame's menu's, so the
  // answer counts only while the frame lives.
  PurchaseManager::Instance()->OnPurchase(data,
                                          [this, entry, life = platform::Owner(this)](PurchaseManager::Result result) {
                                            // The life check comes first because eventName belongs
                                            // to the frame and must not be read once the frame is
                                            // gone. Any result but Success ends here without an
                                            // event.
                                            if (!life.alive() || result != PurchaseManager::Result::Success) return;
                                            Zindle::UIStateManager::Send(eventName, entry);
                                          });
}
