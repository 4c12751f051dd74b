// The example attendance, option, language and cloud-data popups, clicked
// through the canvas as a person does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SampleScene.h"
#include "framework/events/EventName.h"
#include "framework/settings/ZindleContext.h"
#include "framework/states/UIStateManager.h"
#include "platform/core/Application.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/sdk/CloudStoreKit.h"
#include "platform/ui/UITest.h"
#include "samples/data/ExampleUserDataManager.h"
#include "samples/popups/ExampleUIAttendancePopup.h"
#include "samples/popups/ExampleUICloudDataPopup.h"
#include "samples/popups/ExampleUILanguagePopup.h"
#include "samples/popups/ExampleUIOptionPopup.h"
#include "samples/popups/ExampleUIRewardPopup.h"
#include "samples/shell/ExampleEventName.h"
#include "samples/shell/ExampleGlobalData.h"
#include "samples/shell/ExampleLocalizeManager.h"
#include "samples/shell/ExampleResourceManager.h"
#include "samples/shell/UIPopupManager_NonFramework.h"
#include "samples/shell/UISampleStates.h"
#include "samples/shell/UISampleToast.h"

namespace Zindle::UI {
namespace {

using Demo::UISampleRunState;
using platform::GameObject;
using platform::TimeSpan;
using sampletest::SampleScene;
using UserData::ExampleUserDataManager;

// The assertions end only this helper, so the calling test goes on after a failed click. The
// object's name is added to the messages because the tests here click through several popups in a
// row.
void SettingClick(GameObject* object) {
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(object->activeInHierarchy()) << object->name();
  auto centre = platform::UITest::ScreenCenter(object);
  ASSERT_TRUE(centre) << centre.message();
  EXPECT_EQ(platform::UITest::ClickAt(*centre), object) << object->name();
}

// Null stands for a missing view or a wrong path and is passed on to SettingClick, which reports
// it.
GameObject* SettingChild(platform::Component* view, const std::string& path) {
  platform::Transform* t = view ? view->transform()->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

// Sprites are compared by pointer in these tests, so the expected one is fetched from the same
// resource manager by name.
platform::Sprite* SettingSprite(const char* name) { return Demo::ExampleResourceManager::Instance()->GetSprite(name); }

class ExampleSettingPopups : public SampleScene {
 protected:
  std::shared_ptr<UISampleRunState> Run() {
    return std::dynamic_pointer_cast<UISampleRunState>(UIStateManager::Instance()->GetCurState());
  }
  template <class TPopup>
  std::shared_ptr<TPopup> Current() {
    // Also used as a negative check: null after a click means that the popup of this type is no
    // longer the current one.
    auto run = Run();
    return run ? run->template GetCurrentPopupState<TPopup>() : nullptr;
  }
  void ClickPage(const std::string& button) {
    sampletest::Click(std::string(sampletest::kSampleView) + "/Pages/Page3/" + button);
  }
  // The option popup's cloud button, and the frames the sign-in and the
  // synchronisation take.
  std::shared_ptr<ExampleUICloudDataPopupState> OpenCloud(const char* button) {
    ClickPage("SettingButton");
    auto option = Current<ExampleUIOptionPopupState>();
    // Null tells the caller that the way to the cloud popup was cut short, and the callers assert
    // on it before using the result.
    if (!option || !option->View) return nullptr;
    SettingClick(SettingChild(option->View.get(), std::string("Body/") + button));
    // Waits at most four steps and stops as soon as the popup is there, so a popup that never
    // comes ends in a null result and not in an endless loop.
    for (int i = 0; i < 4 && !Current<ExampleUICloudDataPopupState>(); ++i) w->Step();
    return Current<ExampleUICloudDataPopupState>();
  }
  // Returns the text of the last toast line. An empty string covers a missing toast state, view,
  // line or text field alike, so a caller that compares the result should also check that it is
  // not empty.
  std::string ShownToast() {
    auto toasts = UIStateManager::Instance()->GetSubState<Demo::UISampleToastState>();
    if (!toasts || !toasts->View) return "";
    auto lines = toasts->View->GetComponentsInChildren<Demo::ExampleUIToastText>();
    return lines.empty() || !lines.back()->TextDescription ? "" : lines.back()->TextDescription->text();
  }
  // Counts back from the device's current time, so the tests can place a stamp in the past without
  // moving the clock.
  static SerializeDateTime Ago(TimeSpan span) { return platform::Device::Now() - span; }
};

TEST_F(ExampleSettingPopups, AttendanceShowsTheLadderAndEveryClaimOpensAReward) {
  ClickPage("AttendanceButton");
  auto popup = Current<ExampleUIAttendancePopupState>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Model->PopupPath() + popup->Model->PopupName(), "Prefab/Template/TemplateUIAttendancePopup");
  platform::Ref<ExampleUIAttendancePopupView> view(popup->View.get());
  ASSERT_NE(view.get(), nullptr);
  // A reference to the live record, not a copy, so the claim made below can be read from it
  // directly.
  auto& ladder = ExampleUserDataManager::UserData()->attendances;
  ASSERT_EQ(ladder.datas.size(), 7u);
  ASSERT_EQ(view->elementList.size(), 7u);
  // Compares addresses: the view's elements point at the record's own entries, in the same order,
  // and hold no copies of them.
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(view->elementList[i]->data, ladder.datas[i].get()) << i;

  ExampleUIAttendanceElement* day1 = view->elementList[0].get();
  SettingClick(day1->gameObject());
  EXPECT_TRUE(ladder.datas[0]->IsRewarded());
  auto reward = Current<ExampleUIRewardPopupState>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->Model->PopupName(), "TemplateUIRewardSinglePopup");
  // The reward shown has to be the one that belongs to the claimed day, not just any reward.
  EXPECT_EQ(reward->Model->GetCurrentRewardData()->itemKey, ladder.datas[0]->GetReward().itemKey);
  // The element is refreshed by hand so that its mark reflects the record; only then is the done
  // sign checked, for the claimed day and for the untouched day next to it.
  day1->OnRefresh();
  EXPECT_TRUE(day1->goDone->activeSelf());
  EXPECT_FALSE(view->elementList[1]->goDone->activeSelf());

  // Closed, the reward leaves the ladder on top; a second claim of the same day opens another.
  SettingClick(SettingChild(reward->View.get(), "Body/ConfirmButton"));
  w->Step();
  // The attendance popup was not reopened: the same state object is current again once the reward
  // above it is gone.
  EXPECT_EQ(Current<ExampleUIAttendancePopupState>(), popup);
  SettingClick(day1->gameObject());
  EXPECT_NE(Current<ExampleUIRewardPopupState>(), nullptr);
}

TEST_F(ExampleSettingPopups, TheNonFrameworkAttendanceOpensOnItsOwnStackAndItsCloseClosesIt) {
  ClickPage("AttendanceNonFrameworkButton");
  auto* manager = Demo::UIPopupManager_NonFramework::Instance();
  ASSERT_NE(manager, nullptr);
  // This popup is kept on the manager's own stack. The run state knows nothing of it, which is why
  // its popup list is still empty further down, although the popup hangs under the same root
  // object.
  ASSERT_EQ(manager->stack.size(), 1u);
  auto* popup = dynamic_cast<Demo::UIAttendancePopup*>(manager->stack.back().get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->transform()->parent(), GameObject::Find("/UIRootSample/PopupRoot")->transform());
  EXPECT_TRUE(Run()->IsEmptyPopup());
  ExampleUIAttendancePopupView* view = popup->View.get();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(popup->Model->Data(), nullptr);
  // The view works on the entries of the model's data and not on copies, as in the popup that runs
  // on states.
  EXPECT_EQ(view->elementList[0]->data, popup->Model->Data()->datas[0].get());
  SettingClick(SettingChild(view, "Body/CloseButton"));
  EXPECT_TRUE(manager->stack.empty());
}

TEST_F(ExampleSettingPopups, TheOptionTogglesShowTheRecordAndFlipIt) {
  ClickPage("SettingButton");
  auto popup = Current<ExampleUIOptionPopupState>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Model->PopupPath() + popup->Model->PopupName(), "Prefab/Template/TemplateUIOptionPopup");
  ExampleUIOptionPopupView* view = popup->View.get();
  ASSERT_NE(view, nullptr);
  auto* option = ExampleUserDataManager::Option();
  // Everything below assumes that the setting starts switched on, so a changed default stops the
  // test here with a clear cause.
  ASSERT_TRUE(option->isBGM);
  EXPECT_EQ(view->textBGM->text(), "On");
  EXPECT_EQ(view->buttonBGM->sprite(), SettingSprite("Button_Green"));
  EXPECT_EQ(view->textLanguage->text(), "English");

  // Only the sound effects are switched. The background music is checked as well, to show that one
  // toggle does not move the other.
  SettingClick(view->buttonSFX->gameObject());
  EXPECT_FALSE(option->isSFX);
  EXPECT_TRUE(option->isBGM);
  EXPECT_EQ(view->textSFX->text(), "Off");
  EXPECT_EQ(view->buttonSFX->sprite(), SettingSprite("Button_Red"));
  // The second click returns the record and the text to where they were, so the button flips the
  // current value and does not simply switch it off.
  SettingClick(view->buttonSFX->gameObject());
  EXPECT_TRUE(option->isSFX);
  EXPECT_EQ(view->textSFX->text(), "On");
}

TEST_F(ExampleSettingPopups, TheLanguagePopupOverTheOptionsSwitchesTheLanguage) {
  ClickPage("SettingButton");
  auto option = Current<ExampleUIOptionPopupState>();
  ASSERT_NE(option, nullptr);
  SettingClick(SettingChild(option->View.get(), "Body/LanguageButton"));
  auto popup = Current<ExampleUILanguagePopupState>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Model->PopupPath() + popup->Model->PopupName(), "Prefab/Template/TemplateUILanguagePopup");
  ExampleUILanguagePopupView* view = popup->View.get();
  ASSERT_NE(view, nullptr);
  // The two frames are addressed by position, so the count and then the language of both are
  // checked before any of them is clicked.
  ASSERT_GE(view->languageFrames.size(), 2u);
  Demo::ExampleUILanguageFrame* english = view->languageFrames[0].get();
  Demo::ExampleUILanguageFrame* korean = view->languageFrames[1].get();
  ASSERT_EQ(english->systemLanguage, platform::SystemLanguage::English);
  ASSERT_EQ(korean->systemLanguage, platform::SystemLanguage::Korean);

  // The sample starts in English, so a click on English would prove nothing. The language is first
  // moved to Korean to give the click something to change.
  Demo::ExampleLocalizeManager::Instance()->ChangeLanguage(platform::SystemLanguage::Korean);
  // The change was made outside the popup, so the view has to be told to repaint.
  view->OnRefresh();
  EXPECT_EQ(korean->imageButton->sprite(), SettingSprite("Button_Green"));
  EXPECT_EQ(english->imageButton->sprite(), SettingSprite("Button_Gray"));

  SettingClick(english->gameObject());
  // The choice must reach two places: the running context and the saved system record.
  EXPECT_EQ(ZindleContext::SystemLanguage(), platform::SystemLanguage::English);
  EXPECT_EQ(ExampleUserDataManager::System()->systemLanguage, platform::SystemLanguage::English);
  // No refresh is called this time; the click itself has to recolour both frames.
  EXPECT_EQ(english->imageButton->sprite(), SettingSprite("Button_Green"));
  EXPECT_EQ(korean->imageButton->sprite(), SettingSprite("Button_Gray"));
  // The language popup closes back to the options.
  SettingClick(SettingChild(view, "Body/CloseButton"));
  // The language popup was opened over the options, so closing it reveals the same options popup
  // as before.
  EXPECT_EQ(Current<ExampleUIOptionPopupState>(), option);
}

TEST_F(ExampleSettingPopups, ACloudSaveWritesTheRecordsAndStampsTheTimeOnceWritten) {
  auto popup = OpenCloud("CloudSaveButton");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Model->PopupPath() + popup->Model->PopupName(), "Prefab/Template/TamplateUICloudDataPopup");
  ExampleUICloudDataPopupView* view = popup->View.get();
  ASSERT_NE(view, nullptr);
  // No cloud copy yet.
  EXPECT_FALSE(view->formCloud.Go->activeSelf());
  EXPECT_TRUE(view->goNotCloudFrame->activeSelf());
  // With no cloud copy there is nothing that could be behind this device, so the flag is false.
  EXPECT_FALSE(popup->Model->IsLagacyData());
  EXPECT_EQ(view->formLocal.TextLevel->text(), "1");
  EXPECT_EQ(view->formLocal.TextTime->text(), "2021/09/01 12:00");
  EXPECT_EQ(view->textConfirm->text(), Demo::ExampleLocalizeManager::Localize("ZindleLocalization_Setting_1012"));
  EXPECT_EQ(view->imageConfirmButton->sprite(), SettingSprite("Button_Green"));

  SettingClick(view->imageConfirmButton->gameObject());
  // The popup closes on the click, before the write has finished.
  EXPECT_EQ(Current<ExampleUICloudDataPopupState>(), nullptr);
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("CloudSaveTime"));  // not before the write answers
  // The write is answered some steps later, and only then may the time be stamped.
  for (int i = 0; i < 3; ++i) w->Step();
  // The stored text is the JSON of the whole user record, which is the same form that a later load
  // reads back.
  EXPECT_EQ(platform::CloudStoreKit::Current().GetString("ExampleUserDatas"),
            ExampleUserDataManager::UserData()->ToJson());
  EXPECT_GT(Demo::ExampleGlobalData::CloudSaveTime().Ticks, 0);
}

TEST_F(ExampleSettingPopups, AFailedCloudWriteStampsNoTimeAndTellsThePlayer) {
  auto popup = OpenCloud("CloudSaveButton");
  ASSERT_NE(popup, nullptr);
  // Switched off only after the popup is open, because getting there already involves a
  // synchronisation that has to succeed.
  platform::CloudStoreKit::Current().settings.syncSucceeds = false;
  SettingClick(popup->View->imageConfirmButton->gameObject());
  for (int i = 0; i < 3; ++i) w->Step();
  // A stamp here would start the waiting time although nothing had been saved.
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("CloudSaveTime"));
  EXPECT_EQ(ShownToast(), Demo::ExampleLocalizeManager::Localize("ZindleLocalization_Toast_4"));
  // Needed because the comparison above would also pass if no toast were shown and the localised
  // text were missing, both being empty.
  EXPECT_FALSE(ShownToast().empty());
}

TEST_F(ExampleSettingPopups, TheActionButtonShowsTheCoolDownAndIgnoresClicksInsideIt) {
  // The waiting time is one hour. With the last save ten minutes ago, fifty minutes remain, and
  // the button shows them as 00:50.
  Demo::ExampleGlobalData::SetCloudSaveTime(Ago(TimeSpan::FromMinutes(10).value()));
  // Opened directly by its event, without the options popup and the sign-in, since only the button
  // is tested here.
  UIStateManager::Send(Demo::ExampleEventName::OpenCloudDataPopup,
                       ExampleUICloudDataPopupParam::Create(CloudPopupType::Save));
  auto popup = Current<ExampleUICloudDataPopupState>();
  ASSERT_NE(popup, nullptr);
  platform::Ref<ExampleUICloudDataPopupView> view(popup->View.get());
  EXPECT_EQ(view->textConfirm->text(), "00:50");
  EXPECT_EQ(view->imageConfirmButton->sprite(), SettingSprite("Button_Gray"));
  EXPECT_FALSE(popup->Model->IsCloudPassRemainTime());
  int confirmed = 0;
  // Set while the button is still blocked, so the same counter first shows that the click was
  // ignored and later that it went through.
  popup->Model->Param()->SetConfirmCallback([&] { ++confirmed; });
  SettingClick(view->imageConfirmButton->gameObject());
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(Current<ExampleUICloudDataPopupState>(), popup);

  // Moving the stamp to two hours ago stands in for waiting, as it is well past the hour.
  Demo::ExampleGlobalData::SetCloudSaveTime(Ago(TimeSpan::FromHours(2).value()));
  // The button does not notice the new stamp by itself at this point; the call makes it work out
  // its text and colour again.
  view->OnRenewalButton();
  EXPECT_EQ(view->textConfirm->text(), Demo::ExampleLocalizeManager::Localize("ZindleLocalization_Setting_1012"));
  EXPECT_FALSE(view->textConfirm->text().empty());
  EXPECT_EQ(view->imageConfirmButton->sprite(), SettingSprite("Button_Green"));
  SettingClick(view->imageConfirmButton->gameObject());
  EXPECT_EQ(confirmed, 1);
}

TEST_F(ExampleSettingPopups, ALoadWithoutACloudCopyChangesNothingAndOneWithACopyImportsIt) {
  auto* user = ExampleUserDataManager::User();
  // A level unlike the default lets the test see whether a load has overwritten the record.
  user->level = 7;
  auto popup = OpenCloud("CloudLoadButton");
  ASSERT_NE(popup, nullptr);
  platform::Ref<ExampleUICloudDataPopupView> view(popup->View.get());
  EXPECT_TRUE(view->goNotCloudFrame->activeSelf());
  // For a save the missing cloud copy does not matter and the button is green; for a load it
  // leaves nothing to fetch, so the button is gray.
  EXPECT_EQ(view->imageConfirmButton->sprite(), SettingSprite("Button_Gray"));
  SettingClick(view->imageConfirmButton->gameObject());
  EXPECT_EQ(Current<ExampleUICloudDataPopupState>(), popup);  // refused
  EXPECT_EQ(user->level, 7);
  // The refused load leaves no stamp either, so it does not start a waiting time that would block
  // the real load below.
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("CloudLoadTime"));
  // The options popup lies under the cloud popup, so the stack is cleared as a whole. OpenCloud
  // can then start again from the page.
  UIStateManager::Send(EventName::ClearPopup);
  w->Step();

  // Another device saved level 3.
  UserData::ExampleUserDatas other = *ExampleUserDataManager::UserData();
  other.user.level = 3;
  other.user.gold = 55;
  platform::CloudStoreKit::Current().SetRemoteString("ExampleUserDatas", other.ToJson());
  popup = OpenCloud("CloudLoadButton");
  ASSERT_NE(popup, nullptr);
  // The Ref is pointed at the new popup's view, since the first view went away with its popup.
  view = platform::Ref<ExampleUICloudDataPopupView>(popup->View.get());
  EXPECT_TRUE(view->formCloud.Go->activeSelf());
  EXPECT_FALSE(view->goNotCloudFrame->activeSelf());
  EXPECT_EQ(view->formCloud.TextLevel->text(), "3");
  // The copy holds level 3 and this device level 7, so loading it would lose progress, and the
  // model reports that. The load is still allowed.
  EXPECT_TRUE(popup->Model->IsLagacyData());  // the copy is behind this device
  SettingClick(view->imageConfirmButton->gameObject());
  // The pointer was fetched before the load and still shows the new values, so the import writes
  // into the existing record instead of replacing it. Code that keeps such pointers depends on
  // this.
  EXPECT_EQ(user->level, 3);
  EXPECT_EQ(user->gold, 55);
  EXPECT_GT(Demo::ExampleGlobalData::CloudLoadTime().Ticks, 0);
  // The same moment is kept in the global data and in the user record, and the two must agree. The
  // record's stamp has to be set after the import, or the values from the cloud copy would
  // overwrite it.
  EXPECT_EQ(user->cloudLoadTime.Ticks, Demo::ExampleGlobalData::CloudLoadTime().Ticks);
}

}  // namespace
}  // namespace Zindle::UI
