/*
 * Shows the attendance entries and claims a day's reward. The view pairs its elements with the
 * saved entries by index, and an element's click goes out as an event that carries the element
 * itself. The popup state receives it in OnEvent and runs Claim, which marks the entry, asks the
 * backend, and then either takes the mark back or logs, flies the icons and saves. The pending
 * flag is shared through a singleton and is not tied to the popup that set it.
 */
#include "ui/popups/lobby/UIAttendancePopup.h"

#include <string>

#include "flow/screens/ScreenRegistry.h"
#include "framework/singletons/Singleton.h"
#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/analytics/LogData.h"
#include "gamedata/analytics/LogManager.h"
#include "gamedata/analytics/LogParameter.h"
#include "gamedata/lobby/NoticeIconManager.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/resources/ResourceManager.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/CompositeFormat.h"
#include "tables/TableItemKeys.h"
#include "ui/popups/lobby/LobbyRewardFly.h"

namespace {

using Zindle::Table::TableItemKeys;

constexpr const char* kAttendanceClaimEvent = "UI.OnRewardAttendance";

void AttendanceActive(const platform::Ref<platform::GameObject>& object, bool on) {
  if (platform::GameObject* o = object.get()) o->SetActive(on);
}

// Kept outside the popup state, so a popup closed and opened again during a request still finds
// the flag set and starts no second claim.
class AttendanceClaimPending : public Zindle::Singleton<AttendanceClaimPending> {
 public:
  bool pending = false;
};

void AttendanceSave() {
  if (UserData::UserDatas* datas = Data::User::Datas()) datas->Save();
}

}  // namespace

void UIAttendancePopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UIAttendancePopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

void UIAttendanceElement::OnEnter(UserData::UserAttendanceData* entry) {
  data = entry;
  OnRefresh();
}

void UIAttendanceElement::OnRefresh() {
  const Zindle::Table::TableAttendanceData* row = data ? data->TableData() : nullptr;
  // An entry without a table row leaves the element showing what it showed before.
  if (row == nullptr) return;
  if (platform::Text* t = textDay.get()) t->SetText(platform::Format("DAY {0}", row->day()).value_or(""));
  if (platform::Image* icon = imageIcon.get()) icon->SetSprite(ResourceManager::GetSprite(data->GetReward()));
  if (platform::Text* t = textAmount.get())
    t->SetText(platform::Format("{0}", static_cast<double>(row->rewardAmount())).value_or(""));
  const UserData::UserAttendance* record = Data::User::Attendance();
  // Days count from 1 and curIndex from 0. With curIndex 2, day 3 tests 2 < 2 and is not ahead,
  // while day 4 tests 2 < 3 and shows neither the reward nor the rewarded mark.
  const bool ahead = record == nullptr || record->curIndex < row->day() - 1;
  AttendanceActive(goReward, !ahead && !data->IsRewarded());
  AttendanceActive(goRewarded, !ahead && data->IsRewarded());
  AttendanceActive(goParticle, row->day() == UserData::UserAttendance::MAX_DAY);
}

void UIAttendanceElement::OnRewardClick() {
  if (data != nullptr && data->IsReward()) Zindle::UIStateManager::Send(kAttendanceClaimEvent, this);
}

void UIAttendancePopupView::OnEnter(const std::shared_ptr<UIAttendancePopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void UIAttendancePopupView::OnRefresh() {
  UserData::UserAttendance* record = Data::User::Attendance();
  for (size_t i = 0; i < elements.size(); ++i) {
    UIAttendanceElement* element = elements[i].get();
    if (element == nullptr) continue;
    const bool shown = record != nullptr && i < record->datas.size();
    element->gameObject()->SetActive(shown);
    // The element keeps this pointer into the saved list, so code that replaces or moves the
    // entries must refresh the view before an element is used again.
    if (shown) element->OnEnter(&record->datas[i]);
  }
}

void UIAttendancePopupState::Register() {
  ScreenRegistry::Instance()->RegisterPopup(ScreenRegistry::Screen::Lobby, "Popup.Attendance",
                                            Zindle::StateType::Of<UIAttendancePopupState>());
}

void UIAttendancePopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UIAttendancePopupParam>());
}

void UIAttendancePopupState::OnExit() {
  UIBasePopupState::OnExit();
  // Replacing the pointer expires the weak copies held by claims still under way, so their late
  // answers leave this state alone. A later opening starts with a live flag.
  alive_ = std::make_shared<bool>(true);
}

bool UIAttendancePopupState::IsClaiming() { return AttendanceClaimPending::Instance()->pending; }

void UIAttendancePopupState::Refresh() {
  if (UIAttendancePopupView* view = View.get()) view->OnRefresh();
}

void UIAttendancePopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  if (msg.Msg == kAttendanceClaimEvent) {
    UIAttendanceElement* element = nullptr;
    if (Zindle::TryCast(msg.InParams, element) && element != nullptr) Claim(*element);
  } else if (msg.Msg == "OnNewDay") {
    Refresh();
  }
}

void UIAttendancePopupState::Claim(UIAttendanceElement& element) {
  UserData::UserAttendanceData* entry = element.data;
  // IsReward is tested here as well as in the click handler, because the event is what starts a
  // claim.
  if (IsClaiming() || entry == nullptr || !entry->IsReward()) return;
  const Zindle::Table::TableAttendanceData* row = entry->TableData();
  if (row == nullptr) return;
  // The flag and the mark are both set before the request goes out, so even an answer that comes
  // back at once finds them in place to undo.
  AttendanceClaimPending::Instance()->pending = true;
  entry->SetReward();
  const std::string key = entry->key;
  const float amount = row->rewardAmount();
  platform::Ref<UIAttendanceElement> from(&element);
  platform::Ref<platform::Transform> popupView(View ? View->transform() : nullptr);
  std::weak_ptr<bool> alive = alive_;
  // The popup may be gone when the answer comes: the entry is found again by
  // its key, and the mark goes back only on the record that still holds it.
  auto revert = [key, alive, this] {
    AttendanceClaimPending::Instance()->pending = false;
    if (UserData::UserAttendance* record = Data::User::Attendance())
      for (auto& saved : record->datas)
        if (saved.key == key) saved.isRewarded = false;
    // The captured state pointer is used only behind this test; the toast needs no popup and is
    // sent either way.
    if (!alive.expired()) Refresh();
    Zindle::UIStateManager::Send(
        "OnToast", ToastParam::Create(LocalizeManager::Localize(TableItemKeys::LOC_Toast_AttendanceFailed)));
  };
  NetworkManager::GameProxy()->REQ_RewardAttendance(
      key,
      [revert, from, popupView, amount](const PacketParam::RESRewardAttendance& reply) {
        if (reply.result() != PacketResult::Success) {
          revert();
          return;
        }
        // Success and revert must both clear the flag, or IsClaiming would go on refusing every
        // later claim.
        AttendanceClaimPending::Instance()->pending = false;
        NoticeIconManager::Instance()->OnRefreshNotice(NoticeIconType::Attendance);
        const UserData::UserMain* main = Data::User::Main();
        LogManager::SendEvent(
            LogData::Create(TableItemKeys::Log_MONEY_Gold_Earn)
                .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_MONEY_TYPE, "GOLD"))
                .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_MONEY_CAT, "GET"))
                .AddParametor(LogParameter<std::string>(TableItemKeys::LP_S_RSN, "ATTENDANCE"))
                .AddParametor(LogParameter<double>(TableItemKeys::LP_D_MONEY_CHANGE, amount))
                .AddParametor(LogParameter<double>(TableItemKeys::LP_D_MONEY_BALANCE, main ? main->gold : 0)));
        platform::Vector3 start;
        // The flight starts at the claimed element, or at the popup when the element is gone. With
        // neither left, the start keeps its default value.
        if (UIAttendanceElement* e = from.get())
          start = e->transform()->position();
        else if (platform::Transform* t = popupView.get())
          start = t->position();
        LobbyRewardFly::FlyToGold(reply.reward.type, start, reply.reward.amount);
        AttendanceSave();
      },
      [revert](const platform::BackendError&) { revert(); });
  // Runs once the request is sent, without waiting for the answer, so the new mark shows at once.
  Refresh();
}
