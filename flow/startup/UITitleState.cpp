/*
 * Turns the loading events into calls on the title view, and on completion logs the entry and
 * passes control back to the game flow.
 */
#include "flow/startup/UITitleState.h"

#include <string>

#include "framework/events/IEventParamExtensions.h"
#include "framework/states/GameStateManager.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/settings/GlobalData.h"
#include "gamedata/ui/UIManager.h"
#include "tables/TableItemKeys.h"

UITitleView* UITitleState::GetView() {
  return UIManager::IsValid() ? UIManager::Instance()->UITitleView<UITitleView>() : nullptr;
}

void UITitleState::OnEvent(Zindle::EventMessage& msg) {
  BaseUISubState::OnEvent(msg);
  if (msg.Msg == "OnLoadingProgress") {
    float rate = 0;
    // A message without a float leaves the bar where it was.
    if (Zindle::TryCast(msg.InParams, rate))
      if (UITitleView* view = View.get()) view->SetLoading(rate);
  } else if (msg.Msg == "OnLoadingComplete") {
    using Zindle::Table::TableItemKeys;
    // Read before the counter is raised, or the first entry would be logged as "N". A counter of 0
    // logs "Y" and becomes 1; the next entry finds 1, logs "N" and leaves it.
    const bool first = GlobalData::EnterTitleScene() <= 0;
    if (first) GlobalData::SetEnterTitleScene(GlobalData::EnterTitleScene() + 1);
    LogManager::SendEvent(LogData::Create(TableItemKeys::Log_USERINFLOW_Title)
                              .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_INFLOW_CAT, "TitleScene"))
                              .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_REP, first ? "Y" : "N")));
    // Without a view the same event is sent directly, so the flow does not stall on a missing
    // screen.
    if (UITitleView* view = View.get())
      view->OnStartClick();
    else
      Zindle::GameStateManager::Send("OnGotoScene");
  }
}
