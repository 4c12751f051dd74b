/*
 * Runs a name change in two halves joined by an event. The confirm click takes the model's last
 * edited name through the gold check and the local checks, then shows the loading overlay and
 * sends the request. The state finishes when "RES.UpdateNickName" arrives: it hides the overlay,
 * runs the confirm actions and removes the popup. Price and label both depend on the user record's
 * cNick flag.
 */
#include "ui/popups/option/UINickNamePopup.h"

#include <utility>

#include "framework/states/UIStateManager.h"
#include "gamedata/Data.h"
#include "gamedata/localisation/LocalizeManager.h"
#include "gamedata/network/NetworkManager.h"
#include "gamedata/purchase/PurchaseManager.h"
#include "gamedata/records/UserMain.h"
#include "gamedata/records/UserNetwork.h"
#include "gamedata/ui/ToastParam.h"
#include "gamedata/ui/UIManager.h"
#include "platform/core/NumberFormat.h"
#include "tables/TableAccess.h"
#include "tables/TableItemKeys.h"
#include "ui/popups/option/ProfanityFilter.h"

namespace {

bool NickIsChanged() {
  const UserData::UserMain* main = Data::User::Main();
  // A missing user record counts as not yet changed, which makes the cost 0 and the label "FREE".
  return main && main->cNick;
}

std::string NickCurrent() {
  const UserData::UserNetwork* network = Data::User::Network();
  return network ? network->displayName : std::string();
}

float NickPrice() {
  return Zindle::Table::TableAccess::GetDefineValue(Zindle::Table::TableItemKeys::DV_NICK_CHANGE_GOLD_PRICE);
}

void NickToast(const char* key) {
  Zindle::UIStateManager::Send("OnToast", ToastParam::Create(LocalizeManager::Localize(key)));
}

UILoading* NickLoading() {
  UIManager* ui = UIManager::Instance();
  // Null without a UIManager or an overlay; callers then go on without one.
  return ui ? ui->Loading.get() : nullptr;
}

size_t NickCodePoints(const std::string& text) {
  size_t count = 0;
  // Counts every byte except UTF-8 continuation bytes (10xxxxxx), which gives code points: "né" is
  // the bytes 6E C3 A9, and A9 is skipped, so the result is 2.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

void UINickNamePopupParam::Initialize() {
  UIBasePopupParam::Initialize();
  popupRoot = UIManager::Instance() ? platform::Ref<platform::Transform>(UIManager::Instance()->UIPopupRoot())
                                    : platform::Ref<platform::Transform>();
  popupName = POPUP_NAME;
  popupPath = POPUP_PATH;
}

void UINickNamePopupParam::OnExit() {
  UIBasePopupParam::OnExit();
  Dispose(this);
}

void UINickNamePopupModel::OnEnter(Zindle::UIBasePopupParam<>* param) {
  UIBasePopupModel::OnEnter(param);
  // Starting from the current name means that confirming without an edit ends in the same-name
  // toast.
  nickName = NickCurrent();
}

UINickNamePopupParam* UINickNamePopupModel::Param() const { return dynamic_cast<UINickNamePopupParam*>(BaseParam); }

int32_t UINickNamePopupModel::Cost() { return NickIsChanged() ? static_cast<int32_t>(NickPrice()) : 0; }

bool UINickNamePopupModel::IsExistsBadword(const std::string& text) { return ProfanityFilter::ContainsBadWord(text); }

bool UINickNamePopupModel::CheckedSpecialCharacter(const std::string& text) {
  // A byte search is enough for UTF-8, as these ASCII characters never occur inside a multi-byte
  // one. True means a hit, the opposite sense of CheckedCharacterLength.
  return text.find_first_of(" !@#$%^*+=") != std::string::npos;
}

bool UINickNamePopupModel::CheckedCharacterLength(const std::string& text) {
  const size_t length = NickCodePoints(text);
  // True means the length fits. The limits apply to code points, so 12 characters of three bytes
  // each pass although they take 36 bytes.
  return length >= 2 && length <= 12;
}

void UINickNamePopupView::OnEnter(const std::shared_ptr<UINickNamePopupModel>& model) {
  UIBasePopupView::OnEnter(model);
  OnRefresh();
}

void UINickNamePopupView::OnRefresh() {
  // Writes the field without raising its change event, so a refresh is not taken for player input.
  if (platform::InputField* field = InputField.get(); field && Model) field->SetTextWithoutNotify(Model->nickName);
  if (platform::Text* price = textPrice.get())
    price->SetText(NickIsChanged() ? platform::ToString(NickPrice()) : "FREE");
}

void UINickNamePopupView::OnEndEdit(std::string value) {
  if (!Model) return;
  // The model holds the name that confirm reads; the field is then redrawn from it, so the two
  // agree.
  Model->nickName = std::move(value);
  if (platform::InputField* field = InputField.get()) field->SetTextWithoutNotify(Model->nickName);
}

void UINickNamePopupView::OnConfirmClick() {
  if (!Model) return;
  // Copied because the callback may run after a further edit or after the popup has closed. It
  // captures only this string, neither the view nor the model.
  const std::string nick = Model->nickName;
  // A free change takes the same path with a cost of 0, so the name checks and the request still
  // depend on a Success result.
  PurchaseManager::Instance()->OnGoldPurchase(static_cast<float>(UINickNamePopupModel::Cost()),
                                              [nick](PurchaseManager::Result result) {
                                                // Any other result ends the attempt without a toast
                                                // from here, and the popup stays open.
                                                if (result != PurchaseManager::Result::Success) return;
                                                // The comparison is exact, so changing only the
                                                // case, "Anna" to "anna", counts as a new name.
                                                if (NickCurrent() == nick) {
                                                  NickToast("LOC_Toast_14");
                                                  return;
                                                }
                                                // Tested on the device first, so a name with a
                                                // listed word never reaches the backend.
                                                if (UINickNamePopupModel::IsExistsBadword(nick)) {
                                                  NickToast("LOC_Toast_16");
                                                  return;
                                                }
                                                // Shown before the request goes out, so that the
                                                // Hide on the reply cannot come before the Show.
                                                if (UILoading* loading = NickLoading())
                                                  loading->Show(UINickNamePopupModel::CHECK_SECONDS);
                                                NetworkManager::GameProxy()->REQ_CheckNickname(nick);
                                              });
}

void UINickNamePopupState::OnEnterModel() {
  UIBasePopupState::OnEnterModel();
  Model->OnEnter(ParamOrCreate<UINickNamePopupParam>());
}

void UINickNamePopupState::OnEvent(Zindle::EventMessage& msg) {
  UIBasePopupState::OnEvent(msg);
  // The base handler has already seen the message; every other event stops here and leaves the
  // popup and overlay as they are.
  if (msg.Msg != "RES.UpdateNickName") return;
  if (UILoading* loading = NickLoading()) loading->Hide();
  UINickNamePopupParam* param = Model ? Model->Param() : nullptr;
  if (param) {
    // Cleared before the actions and the removal, so neither finds the popup still locked.
    param->isLockClose = false;
    // Taken out of the parameter first, so each action runs once even if one of them touches the
    // list or raises this event again.
    Zindle::PopupActions confirm = std::exchange(param->onConfirmCallback, {});
    for (auto& action : confirm)
      if (action) action();
  }
  // The popup goes only after the confirm actions, unlike the data comparison popup, which closes
  // first.
  SelfRemove(false);
}
