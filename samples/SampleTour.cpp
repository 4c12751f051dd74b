/*
 * Drives the sample application through simulated clicks and writes a readable line for what each
 * stop showed. Run takes the current world and calls four steps in order; the first failure ends
 * the tour, and its error is returned in place of the lines. Helpers read screen texts and popup
 * state, while the steps append lines and advance the world where a slide, a toast or a closing
 * popup needs frames. TourScreen must come before TourPopups, which uses the view and the page 3
 * that it leaves open. TourPopups starts a chain in which one popup group calls the next.
 */
#include "samples/SampleTour.h"

#include <string>

#include "framework/events/EventName.h"
#include "framework/states/UIStateManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITest.h"
#include "samples/data/ExampleUserDataManager.h"
#include "samples/demos/ExampleSoundManager.h"
#include "samples/demos/SoundDemo.h"
#include "samples/popups/ExampleUIAlertPopup.h"
#include "samples/popups/ExampleUIAttendancePopup.h"
#include "samples/popups/ExampleUIBattlePassPopup.h"
#include "samples/popups/ExampleUICloudDataPopup.h"
#include "samples/popups/ExampleUILanguagePopup.h"
#include "samples/popups/ExampleUILockedPopups.h"
#include "samples/popups/ExampleUIOptionPopup.h"
#include "samples/popups/ExampleUIRatingUsPopup.h"
#include "samples/popups/ExampleUIRewardPopup.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExampleGlobalData.h"
#include "samples/shell/ExamplePoolManager.h"
#include "samples/shell/ExampleResourceManager.h"
#include "samples/shell/UIPopupManager_NonFramework.h"
#include "samples/shell/UISampleState.h"
#include "samples/shell/UISampleStates.h"
#include "samples/shell/UISampleToast.h"

namespace Zindle::Demo {

namespace {

using platform::Error;
using platform::GameObject;

constexpr const char* kTourView = "/UIRootSample/StateRoot/UISampleView";

// A missing object or label gives an empty string rather than an error, so in a report it shows as
// a blank.
std::string TourText(const std::string& path) {
  GameObject* object = GameObject::Find(path);
  auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
  return text ? text->text() : std::string();
}

// Two failures are told apart: an error from Click itself is passed on, while a click that nothing
// took comes back as a null object and is turned into an error naming the path.
platform::Result<void> TourClick(const std::string& path) {
  auto clicked = platform::UITest::Click(path);
  if (!clicked) return clicked.error();
  if (*clicked == nullptr) return Error{path + " took no click"};
  return platform::Ok();
}

// "Toast, Rate us": the labels of the page's buttons.
std::string ButtonLabels(GameObject* page) {
  std::string labels;
  for (platform::Button* button : page->GetComponentsInChildren<platform::Button>()) {
    auto* label = button->GetComponentInChildren<platform::Text>();
    if (label == nullptr) continue;
    if (!labels.empty()) labels += ", ";
    labels += label->text();
  }
  return labels.empty() ? "no buttons" : "buttons " + labels;
}

std::string PageReport(int page) {
  const std::string path = std::string(kTourView) + "/Pages/Page" + std::to_string(page);
  GameObject* object = GameObject::Find(path);
  if (object == nullptr) return "no page " + std::to_string(page);
  return "\"" + TourText(path + "/Title") + "\", " + ButtonLabels(object);
}

std::string HeaderReport() {
  const std::string header = std::string(kTourView) + "/Header/";
  return "Lv " + TourText(header + "Level") + ", exp " + TourText(header + "Exp") + ", gold " +
         TourText(header + "Gold") + ", gem " + TourText(header + "Gem");
}

// Finds the current sub-state's position in SubStateTypes and adds 1, so index 2 is page 3; 0
// means that no screen, no current sub-state or no listed type was found. The exact-type test
// keeps a derived state from matching its base's entry.
int ShownPage() {
  auto screen = UIStateManager::IsValid() ? UIStateManager::Instance()->GetSubState<UISampleState>() : nullptr;
  if (!screen || !screen->curState) return 0;
  for (std::size_t i = 0; i < screen->SubStateTypes.size(); ++i) {
    if (screen->SubStateTypes[i].IsExactTypeOf(screen->curState.get())) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Leaves the sample screen on page 3, on which the popup steps rely for their buttons. The shown
// page is checked again after each slide, so a tab clicked without effect stops the tour.
platform::Result<void> TourScreen(platform::World& world, std::vector<std::string>& lines) {
  if (!platform::SceneManager::LoadScene("SampleDemo")) return Error{"the sample scene does not load"};
  world.StepFrames(2);
  if (ShownPage() != 3) return Error{"the sample screen did not start on page 3"};
  lines.push_back("start: page 3, " + HeaderReport());
  lines.push_back("page 3: " + PageReport(3));
  // The screen starts on page 3, so 3 comes last: each click then moves to a different page and
  // the loop ends where it began.
  for (int tab : {1, 2, 4, 5, 3}) {
    const int before = ShownPage();
    if (auto clicked = TourClick(std::string(kTourView) + "/Tabs/Tab" + std::to_string(tab)); !clicked) return clicked;
    GameObject* page = GameObject::Find(std::string(kTourView) + "/Pages/Page" + std::to_string(tab));
    auto* rect = page ? dynamic_cast<platform::RectTransform*>(page->transform()) : nullptr;
    if (rect == nullptr) return Error{"no page " + std::to_string(tab)};
    // Read between the click and the time step, while the page still stands at its starting side:
    // a minimum x anchor of -1 means left, and 0 or more means right. After the slide the side
    // could no longer be told.
    const char* from = rect->anchorMin().x < 0 ? "left" : "right";
    world.StepSeconds(0.5);
    if (ShownPage() != tab) return Error{"tab " + std::to_string(tab) + " did not show its page"};
    lines.push_back(platform::Format("tab {0}: page {1} slid in from the {2} over page {3}: {4}", tab, tab, from,
                                     before, PageReport(tab))
                        .value_or(""));
  }
  if (auto clicked = TourClick(std::string(kTourView) + "/Pages/Page3/ToastButton"); !clicked) return clicked;
  auto toasts = UIStateManager::Instance()->GetSubState<UISampleToastState>();
  std::vector<ExampleUIToastText*> toastLines;
  if (toasts && toasts->View) toastLines = toasts->View->GetComponentsInChildren<ExampleUIToastText>();
  if (toastLines.empty()) return Error{"the toast button showed no toast"};
  platform::Ref<ExampleUIToastText> toast(toastLines.front());
  // The text is copied before time passes, because by the end of the wait the line may have gone
  // back to its pool.
  const std::string shown = toast->TextDescription ? toast->TextDescription->text() : std::string();
  world.StepSeconds(2.2);
  lines.push_back("toast: \"" + shown + "\", " +
                  (toast && !toast->gameObject()->activeSelf() ? "faded and back in its pool" : "still showing"));
  return platform::Ok();
}

// The level is read before the change and again after the save click, so the line shows both
// values. The gold comes from the other demo object in the same scene.
platform::Result<void> TourLocalSave(platform::World& world, std::vector<std::string>& lines) {
  if (!platform::SceneManager::LoadScene("SampleLocalSaveDemo")) return Error{"the local-save demo does not load"};
  world.Step();
  const std::string level = "/SaveDemos/LocalSaveDemo/Level";
  const std::string shown = TourText(level);
  if (auto clicked = TourClick("/SaveDemos/LocalSaveDemo/ChangeButton"); !clicked) return clicked;
  if (auto clicked = TourClick("/SaveDemos/LocalSaveDemo/SaveButton"); !clicked) return clicked;
  lines.push_back("local save: " + shown + ", after a change " + TourText(level) + ", saved to TestData; sample gold " +
                  TourText("/SaveDemos/UserDataDemo/Level"));
  return platform::Ok();
}

// Null when the current state is not a UISampleRunState or when that state yields no current popup
// of this type. Callers use it both to fetch a popup just opened and to test whether one has
// closed.
template <class TPopup>
std::shared_ptr<TPopup> TourPopup() {
  auto run = std::dynamic_pointer_cast<UISampleRunState>(UIStateManager::Instance()->GetCurState());
  return run ? run->GetCurrentPopupState<TPopup>() : nullptr;
}

// False also when the current state is not a UISampleRunState, so a true answer says two things:
// the sample is running and no popup is open.
bool TourNoPopup() {
  auto run = std::dynamic_pointer_cast<UISampleRunState>(UIStateManager::Instance()->GetCurState());
  return run && run->IsEmptyPopup();
}

// Clicks at the object's screen centre and demands that this very object took the click, so a
// button covered by something else is an error, even though the click has by then been delivered.
// A null object is accepted and reported, which lets callers pass TourChild's result unchecked.
platform::Result<void> TourClickObject(GameObject* object) {
  if (object == nullptr || !object->activeInHierarchy()) return Error{"a popup button is missing or hidden"};
  auto centre = platform::UITest::ScreenCenter(object);
  if (!centre) return centre.error();
  if (platform::UITest::ClickAt(*centre) != object) return Error{object->name() + " took no click"};
  return platform::Ok();
}

// The labels of the popup's shown buttons.
std::string ShownButtons(platform::Component* view) {
  std::string labels;
  for (platform::Button* button : view->GetComponentsInChildren<platform::Button>()) {
    auto* label = button->GetComponentInChildren<platform::Text>();
    if (!button->gameObject()->activeInHierarchy() || label == nullptr) continue;
    if (!labels.empty()) labels += ", ";
    labels += label->text();
  }
  return labels.empty() ? "no labelled buttons" : "buttons " + labels;
}

// Identifies the sprite by comparing it with three known ones from the resource manager. Any other
// sprite is reported as "no sprite", just like a missing image.
std::string SpriteName(platform::Image* image) {
  auto* resources = ExampleResourceManager::Instance();
  for (const char* name : {"Button_Gray", "Button_Green", "Button_Red"})
    if (image && image->sprite() && image->sprite() == resources->GetSprite(name)) return name;
  return "no sprite";
}

GameObject* TourChild(platform::Component* view, const std::string& path) {
  platform::Transform* t = view ? view->transform()->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

platform::Result<void> TourRewardPopups(platform::World& world, std::vector<std::string>& lines);
platform::Result<void> TourSettingPopups(platform::World& world, std::vector<std::string>& lines);

// Tries popups that may refuse to close: the first two get a plain ClosePopup before anything
// else, and whether TourPopup still finds them decides the wording. Refusals and acceptances go
// into the lines and are not errors; only a missing popup or a failed click stops the step.
platform::Result<void> TourLockedPopups(platform::World& world, std::vector<std::string>& lines) {
  const std::string page3 = std::string(kTourView) + "/Pages/Page3/";
  if (auto clicked = TourClick(page3 + "NetworkCheckButton"); !clicked) return clicked;
  auto network = TourPopup<UI::ExampleUINetworkCheckPopupState>();
  if (!network || !network->View) return Error{"the network button opened no network check"};
  UIStateManager::Send(EventName::ClosePopup);
  std::string line = std::string("network check: ") +
                     (TourPopup<UI::ExampleUINetworkCheckPopupState>() ? "a close is refused" : "closed unasked");
  if (auto clicked = TourClickObject(TourChild(network->View.get(), "Body/ConfirmButton")); !clicked) return clicked;
  lines.push_back(line + (TourNoPopup() ? ", online: retry closes it" : ", online: retry left it open"));

  world.Step();  // the closed popup goes at the frame's end
  if (auto clicked = TourClick(page3 + "TermsAgreeButton"); !clicked) return clicked;
  auto terms = TourPopup<UI::ExampleUITermsAgreePopupState>();
  if (!terms || !terms->View) return Error{"the terms button opened no terms"};
  platform::Component* view = terms->View.get();
  UIStateManager::Send(EventName::ClosePopup);
  line = std::string("terms: ") + (TourPopup<UI::ExampleUITermsAgreePopupState>() ? "a close is refused" : "closed");
  if (auto clicked = TourClickObject(TourChild(view, "Body/ConfirmButton")); !clicked) return clicked;
  // Looked at twice after agreeing, once right after the click and once after another ClosePopup,
  // to show whether the agreement lifts the earlier refusal.
  line += std::string(", agreed: ") + (TourPopup<UI::ExampleUITermsAgreePopupState>() ? "still open" : "closed");
  UIStateManager::Send(EventName::ClosePopup);
  lines.push_back(line + (TourNoPopup() ? ", then a close closes it" : ", then a close is refused"));

  world.Step();  // the closed popup goes at the frame's end
  if (auto clicked = TourClick(page3 + "AttPromptButton"); !clicked) return clicked;
  auto prompt = TourPopup<UI::ExampleUIAttPromptPopupState>();
  if (!prompt || !prompt->View) return Error{"the tracking button opened no prompt"};
  const std::string buttons = ShownButtons(prompt->View.get());
  if (auto clicked = TourClickObject(TourChild(prompt->View.get(), "Body/CloseButton")); !clicked) return clicked;
  lines.push_back("tracking prompt: " + buttons + (TourNoPopup() ? ", closed" : ", still open"));
  return TourRewardPopups(world, lines);
}

platform::Result<void> TourRewardPopups(platform::World& world, std::vector<std::string>& lines) {
  world.Step();
  const ExampleRewardData gold(RewardType::Gold, 100);
  // Sent as an event with its own data, because the page's rewards button is used below for the
  // empty list. The step needs the multi-reward view for these three entries: if another view is
  // chosen, the cast gives null and the step ends with an error.
  UIStateManager::Send(ExampleEventName::OpenRewardPopup, UI::ExampleUIRewardPopupParam::Create({gold, gold, gold}));
  auto reward = TourPopup<UI::ExampleUIRewardPopupState>();
  auto* multi = reward ? dynamic_cast<UI::ExampleUIRewardMultiPopupView*>(reward->View.get()) : nullptr;
  if (!multi) return Error{"three rewards opened no multi-reward popup"};
  int shown = 0;
  for (auto& slot : multi->rewardElements) shown += slot && slot->gameObject()->activeSelf() ? 1 : 0;
  lines.push_back("rewards: 3 on " + reward->Model->PopupName() + ", " + std::to_string(shown) + " of " +
                  std::to_string(multi->rewardElements.size()) + " slots shown");
  if (auto clicked = TourClickObject(TourChild(multi, "Body/ConfirmButton")); !clicked) return clicked;
  world.Step();
  if (auto clicked = TourClick(std::string(kTourView) + "/Pages/Page3/RewardMultiButton"); !clicked) return clicked;
  world.Step();
  lines.push_back(std::string("rewards button, an empty list: ") + (TourNoPopup() ? "nothing shown" : "a popup shown"));
  return TourSettingPopups(world, lines);
}

// Claims day 1 in the state-driven popup, then opens the variant kept on the stack of
// UIPopupManager_NonFramework. For that second one TourNoPopup shows whether the screen's own
// popup list stays empty while it is up.
platform::Result<void> TourAttendance(platform::World& world, std::vector<std::string>& lines) {
  const std::string page3 = std::string(kTourView) + "/Pages/Page3/";
  if (auto clicked = TourClick(page3 + "AttendanceButton"); !clicked) return clicked;
  auto attendance = TourPopup<UI::ExampleUIAttendancePopupState>();
  if (!attendance || !attendance->View || attendance->View->elementList.empty())
    return Error{"the attendance button opened no attendance"};
  UI::ExampleUIAttendanceElement* day1 = attendance->View->elementList.front().get();
  std::string line = "attendance: " + std::to_string(attendance->View->elementList.size()) + " days on " +
                     attendance->Model->PopupName();
  if (auto clicked = TourClickObject(day1 ? day1->gameObject() : nullptr); !clicked) return clicked;
  auto reward = TourPopup<UI::ExampleUIRewardPopupState>();
  if (!reward || !reward->View) return Error{"claiming day 1 opened no reward"};
  // The reward data and the claimed mark are read while both popups are open, before the confirm
  // click closes the reward.
  const ExampleRewardData* shown = reward->Model->GetCurrentRewardData();
  line += "; day 1 claimed (" + std::string(day1->data && day1->data->IsRewarded() ? "marked" : "unmarked") +
          "): " + (shown ? platform::Format("{0} x{1}", shown->itemKey, shown->amount).value_or("") : "no reward") +
          " on " + reward->Model->PopupName();
  // The reward was opened on top of the attendance popup, so it is confirmed first and given a
  // frame to go; otherwise the click at the centre of the attendance's close button could land on
  // the reward.
  if (auto clicked = TourClickObject(TourChild(reward->View.get(), "Body/ConfirmButton")); !clicked) return clicked;
  world.Step();
  if (auto clicked = TourClickObject(TourChild(attendance->View.get(), "Body/CloseButton")); !clicked) return clicked;
  world.Step();
  lines.push_back(line + (TourNoPopup() ? "; both closed" : "; still open"));

  if (auto clicked = TourClick(page3 + "AttendanceNonFrameworkButton"); !clicked) return clicked;
  auto* manager = UIPopupManager_NonFramework::Instance();
  auto* popup =
      manager && !manager->stack.empty() ? dynamic_cast<UIAttendancePopup*>(manager->stack.back().get()) : nullptr;
  if (!popup || !popup->View) return Error{"the second attendance button opened no popup"};
  line = "attendance without the state machines: " + std::to_string(popup->View->elementList.size()) + " days, " +
         (TourNoPopup() ? "no screen popup" : "a screen popup");
  if (auto clicked = TourClickObject(TourChild(popup->View.get(), "Body/CloseButton")); !clicked) return clicked;
  lines.push_back(line + (manager->stack.empty() ? ", closed by its close button" : ", still open"));
  world.Step();
  return platform::Ok();
}

std::string TourToggle(platform::Image* image, platform::Text* text) {
  return (text ? text->text() : std::string("?")) + " " + SpriteName(image);
}

// The cloud-data popup the option button opens, once sign-in and sync have answered.
std::shared_ptr<UI::ExampleUICloudDataPopupState> TourCloudPopup(platform::World& world, platform::Component* option,
                                                                 const char* button) {
  // A failed click is not passed on: it gives nullptr, like a popup that never came, and the
  // caller supplies its own error.
  if (!TourClickObject(TourChild(option, std::string("Body/") + button))) return nullptr;
  // Waits at most four steps and stops as soon as the popup is there, so one that opens at once
  // costs no extra frame.
  for (int i = 0; i < 4 && !TourPopup<UI::ExampleUICloudDataPopupState>(); ++i) world.Step();
  return TourPopup<UI::ExampleUICloudDataPopupState>();
}

std::string TourCloudButton(UI::ExampleUICloudDataPopupView* view) {
  return "\"" + (view->textConfirm ? view->textConfirm->text() : std::string()) + "\" " +
         SpriteName(view->imageConfirmButton.get());
}

// A cloud action that did nothing leaves its popup open: closed here.
bool TourCloudRefused(platform::World& world) {
  // Meant to be asked right after the confirm click. Closing the leftover popup and stepping once
  // uncovers the options popup, whose buttons the caller clicks next.
  if (!TourPopup<UI::ExampleUICloudDataPopupState>()) return false;
  UIStateManager::Send(EventName::ClosePopup);
  world.Step();
  return true;
}

// Takes the last toast in child order as the newest. No toast, or one without a text, gives an
// empty string, which the reports show as empty quotes.
std::string TourLastToast() {
  auto toasts = UIStateManager::Instance()->GetSubState<UISampleToastState>();
  if (!toasts || !toasts->View) return "";
  auto shown = toasts->View->GetComponentsInChildren<ExampleUIToastText>();
  return shown.empty() || !shown.back()->TextDescription ? "" : shown.back()->TextDescription->text();
}

// Clicks the free reward of tier 1 and reads its done mark, then clicks three more targets and
// reports the toast for each. The toast text is read directly after its click, before a later
// click can add a newer one.
platform::Result<void> TourBattlePass(platform::World& world, std::vector<std::string>& lines) {
  if (auto clicked = TourClick(std::string(kTourView) + "/Pages/Page3/BattlePassButton"); !clicked) return clicked;
  auto pass = TourPopup<UI::ExampleUIBattlePassPopupState>();
  if (!pass || !pass->View || !pass->View->scroll) return Error{"the battle-pass button opened no battle pass"};
  world.StepSeconds(0.2);
  platform::Ref<UI::ExampleUIBattlePassPopupView> view(pass->View.get());
  platform::Scroller& list = *view->scroll;
  auto* progress = view->battlePassProgress.get();
  // Data indexes start at 0 and tiers at 1, hence the + 1 at both ends: indexes 0 to 5 in view are
  // written as tiers 1 to 6. Heights are asked for the first two cells only.
  std::string line =
      platform::Format("battle pass: {0} tiers, cells {1} and {2} tall, tiers {3} to {4} in view", list.NumberOfCells(),
                       view->GetCellViewSize(list, 0), view->GetCellViewSize(list, 1), list.StartDataIndex() + 1,
                       list.EndDataIndex() + 1)
          .value_or("");
  if (progress && progress->textTier && progress->textStarRange)
    line += ", tier " + progress->textTier->text() + " stars " + progress->textStarRange->text();
  auto* tier1 = dynamic_cast<UI::ExampleUIBaseBattlePassRewardElement*>(list.GetCellViewAtDataIndex(0));
  auto* tier2 = dynamic_cast<UI::ExampleUIBaseBattlePassRewardElement*>(list.GetCellViewAtDataIndex(1));
  if (!tier1 || !tier2 || !tier1->freeRewardElement || !tier2->freeRewardElement || !tier1->premiumRewardElement)
    return Error{"the battle pass shows no first tiers"};
  if (auto clicked = TourClickObject(tier1->freeRewardElement->gameObject()); !clicked) return clicked;
  line += std::string("; tier 1 free: ") + (tier1->goFreeDone && tier1->goFreeDone->activeSelf() ? "claimed" : "open");
  if (auto clicked = TourClickObject(tier2->freeRewardElement->gameObject()); !clicked) return clicked;
  line += "; tier 2 free: \"" + TourLastToast() + "\"";
  if (auto clicked = TourClickObject(tier1->premiumRewardElement->gameObject()); !clicked) return clicked;
  line += "; tier 1 premium: \"" + TourLastToast() + "\"";
  if (auto clicked = TourClickObject(view->GoPremiumButton.get()); !clicked) return clicked;
  line += "; premium button: \"" + TourLastToast() + "\"";
  lines.push_back(line);
  if (auto clicked = TourClickObject(TourChild(view.get(), "Body/CloseButton")); !clicked) return clicked;
  world.Step();
  return platform::Ok();
}

// Runs the attendance and battle-pass steps first, as they start from buttons on the page and need
// it uncovered. The options popup then stays open under the language and cloud popups, which are
// opened from its buttons, and is closed last.
platform::Result<void> TourSettingPopups(platform::World& world, std::vector<std::string>& lines) {
  if (auto done = TourAttendance(world, lines); !done) return done;
  if (auto done = TourBattlePass(world, lines); !done) return done;
  const std::string page3 = std::string(kTourView) + "/Pages/Page3/";
  if (auto clicked = TourClick(page3 + "SettingButton"); !clicked) return clicked;
  auto option = TourPopup<UI::ExampleUIOptionPopupState>();
  if (!option || !option->View) return Error{"the settings button opened no options"};
  platform::Ref<UI::ExampleUIOptionPopupView> view(option->View.get());
  std::string line = "options: music " + TourToggle(view->buttonBGM.get(), view->textBGM.get()) + ", effects " +
                     TourToggle(view->buttonSFX.get(), view->textSFX.get()) + ", language " +
                     (view->textLanguage ? view->textLanguage->text() : std::string("?"));
  if (auto clicked = TourClickObject(view->buttonBGM ? view->buttonBGM->gameObject() : nullptr); !clicked)
    return clicked;
  lines.push_back(line + "; music clicked: " + TourToggle(view->buttonBGM.get(), view->textBGM.get()));

  if (auto clicked = TourClickObject(TourChild(view.get(), "Body/LanguageButton")); !clicked) return clicked;
  auto language = TourPopup<UI::ExampleUILanguagePopupState>();
  if (!language || !language->View) return Error{"the language button opened no language popup"};
  // Lists the language buttons with their sprites. It reads the open popup anew at each call, so
  // calling it before and after the choice shows how the sprites changed.
  auto frames = [&language] {
    std::string shown;
    for (auto& frame : language->View->languageFrames) {
      if (!frame) continue;
      if (!shown.empty()) shown += ", ";
      shown += frame->gameObject()->name() + " " + SpriteName(frame->imageButton.get());
    }
    return shown;
  };
  line = "language: " + frames();
  if (language->View->languageFrames.size() < 2 || !language->View->languageFrames[1])
    return Error{"the language popup has too few buttons"};
  GameObject* second = language->View->languageFrames[1]->gameObject();
  if (auto clicked = TourClickObject(second); !clicked) return clicked;
  line += "; " + second->name() + " chosen: " + frames();
  if (auto clicked = TourClickObject(TourChild(language->View.get(), "Body/CloseButton")); !clicked) return clicked;
  world.Step();
  lines.push_back(line);

  // The save comes before the load, so a save that succeeds gives the load a cloud copy to offer.
  auto save = TourCloudPopup(world, view.get(), "CloudSaveButton");
  if (!save || !save->View) return Error{"the cloud save button opened no cloud popup"};
  line = "cloud save: " + save->Model->PopupName() + ", " +
         (save->Model->IsCloudData() ? "a cloud copy" : "no cloud copy") + ", button " +
         TourCloudButton(save->View.get());
  if (auto clicked = TourClickObject(save->View->imageConfirmButton->gameObject()); !clicked) return clicked;
  // A popup still open at this point counts as a refusal. Otherwise three frames pass before the
  // time stamp is read, which leaves room for a save that finishes after the click; a tick count
  // above 0 counts as stamped.
  if (TourCloudRefused(world)) {
    line += "; refused inside its cool-down";
  } else {
    world.StepFrames(3);
    line +=
        std::string("; saved, ") + (ExampleGlobalData::CloudSaveTime().Ticks > 0 ? "time stamped" : "no time stamp");
  }
  lines.push_back(line);

  auto load = TourCloudPopup(world, view.get(), "CloudLoadButton");
  if (!load || !load->View) return Error{"the cloud load button opened no cloud popup"};
  const std::string cloudLevel = load->View->formCloud.TextLevel ? load->View->formCloud.TextLevel->text() : "?";
  line = "cloud load: " + std::string(load->Model->IsCloudData() ? "cloud level " + cloudLevel : "no cloud copy") +
         ", button " + TourCloudButton(load->View.get());
  if (auto clicked = TourClickObject(load->View->imageConfirmButton->gameObject()); !clicked) return clicked;
  if (TourCloudRefused(world)) {
    line += "; refused";
  } else {
    line +=
        std::string("; loaded, ") + (ExampleGlobalData::CloudLoadTime().Ticks > 0 ? "time stamped" : "no time stamp");
    world.Step();
  }
  lines.push_back(line);
  if (auto clicked = TourClickObject(TourChild(view.get(), "Body/CloseButton")); !clicked) return clicked;
  world.Step();
  return platform::Ok();
}

// Starts the chain of popup steps from page 3 and hands over to TourLockedPopups once alert and
// rating are done. Each popup has to be closed before the next page button is clicked, as an open
// one could take the click.
platform::Result<void> TourPopups(platform::World& world, std::vector<std::string>& lines) {
  const std::string page3 = std::string(kTourView) + "/Pages/Page3/";
  if (auto clicked = TourClick(page3 + "AlertButton"); !clicked) return clicked;
  auto alert = TourPopup<UI::ExampleUIAlertPopupState>();
  if (!alert || !alert->View) return Error{"the alert button opened no alert"};
  lines.push_back("alert: \"" + alert->View->textTitle->text() + "\", \"" + alert->View->textDescription->text() +
                  "\", " + ShownButtons(alert->View.get()));
  if (auto clicked = TourClickObject(alert->View->goCancelButton.get()); !clicked) return clicked;
  // Checked without a step in between, so the cancel must take the popup out of the run state at
  // once, not merely by the frame's end.
  if (!TourNoPopup()) return Error{"the alert's cancel left it open"};

  if (auto clicked = TourClick(page3 + "RatingUsButton"); !clicked) return clicked;
  auto rating = TourPopup<UI::ExampleUIRatingUsPopupState>();
  if (!rating || !rating->View || rating->View->goStars.size() < 3) return Error{"the rating button opened no rating"};
  platform::Ref<UI::ExampleUIRatingUsPopupView> view(rating->View.get());
  auto shownStars = [&view] {
    int shown = 0;
    for (auto& star : view->goStars) shown += star && star->activeSelf() ? 1 : 0;
    return std::to_string(shown);
  };
  std::string line = "rating: " + shownStars() + " stars, submit " + SpriteName(view->imageSubmissionButton.get());
  // goStars holds the objects that are switched on and off, and TourClickObject rejects hidden
  // ones, so the click goes to the star's parent. Index 2 is star 3, which is why the guard above
  // asks for at least three stars.
  if (auto clicked = TourClickObject(view->goStars[2]->transform()->parent()->gameObject()); !clicked) return clicked;
  line += "; star 3: " + shownStars() + " stars, submit " + SpriteName(view->imageSubmissionButton.get());
  if (auto clicked = TourClickObject(view->imageSubmissionButton->gameObject()); !clicked) return clicked;
  world.Step();
  lines.push_back(line + (TourNoPopup() ? "; submitted and closed" : "; still open"));
  return TourLockedPopups(world, lines);
}

// Starts the music first, then clicks the mute button twice and records the state after each
// click, so a toggle that began off reads "on, then off" and ends as it began. With no music
// playing the line says "nothing" in place of a track id.
platform::Result<void> TourSound(platform::World& world, std::vector<std::string>& lines) {
  if (!platform::SceneManager::LoadScene("SampleSoundDemo")) return Error{"the sound demo does not load"};
  world.Step();
  ExampleSoundManager* sound = ExampleSoundManager::Instance();
  if (sound == nullptr || !sound->soundPlayer) return Error{"the sound demo has no sound player"};
  if (auto clicked = TourClick("/SoundDemo/PlayBgmButton"); !clicked) return clicked;
  const std::string music = sound->soundPlayer->IsPlayingBgm() ? sound->soundPlayer->playingBgmId() : "nothing";
  if (auto clicked = TourClick("/SoundDemo/MuteBgmButton"); !clicked) return clicked;
  const bool muted = sound->soundPlayer->muteBgm();
  if (auto clicked = TourClick("/SoundDemo/MuteBgmButton"); !clicked) return clicked;
  lines.push_back("sound: playing " + music + "; music mute " + (muted ? "on" : "off") + ", then " +
                  (sound->soundPlayer->muteBgm() ? "on" : "off"));
  return platform::Ok();
}

}  // namespace

platform::Result<std::vector<std::string>> SampleTour::Run() {
  platform::World& world = platform::World::Current();
  std::vector<std::string> lines;
  // The steps share one signature, so they can sit in one list behind a single error check.
  // TourLocalSave and TourSound load scenes of their own and therefore come after TourPopups.
  for (auto step : {&TourScreen, &TourPopups, &TourLocalSave, &TourSound}) {
    if (auto done = step(world, lines); !done) return done.error();
  }
  return lines;
}

}  // namespace Zindle::Demo
