/*
 * Runs two demos with the same buttons: one owns its record and its LocalSave, the other works on
 * the shared container of ExampleUserDataManager. A change alters only memory until it is saved,
 * and a successful load overwrites unsaved changes.
 */
#include "samples/demos/LocalSaveDemo.h"

#include "platform/core/CompositeFormat.h"
#include "platform/core/Log.h"
#include "samples/data/ExampleUserDataManager.h"

namespace Zindle::Demo {

namespace {

// A level of 10 gives "Lv:10"; a failed format gives an empty label.
std::string LevelText(int value) { return platform::Format("Lv:{0}", value).value_or(""); }

}  // namespace

void LocalSaveDemo::Start() {
  data = TestData();
  data.attendances = UserData::ExampleUserAttendanceData("A");
  data.testDatas = UserData::ExampleUser();
  // The defaults are set before this, so a failed load still leaves a complete record to show.
  if (local.Open(FILE_NAME, FILE_VERSION, false)) OnLoadData();
  Refresh();
}

void LocalSaveDemo::Refresh() {
  if (txtLv) txtLv->SetText(LevelText(data.lv));
}

void LocalSaveDemo::OnBtnChangeData() {
  ++data.lv;
  Refresh();
}

void LocalSaveDemo::OnSaveData() {
  if (auto saved = local.Save(data); !saved) LocalSave::LogE("{0} was not saved: {1}", FILE_NAME, saved.message());
}

void LocalSaveDemo::OnLoadData() {
  // An empty file name means that local is not set up yet, so it gets its name and version before
  // the load.
  if (local.filename().empty()) local.Init(FILE_NAME, FILE_VERSION, false);
  platform::Result<TestData> loaded = local.Load<TestData>();
  if (!loaded) {
    LocalSave::LogW("{0} not loaded, the shown data stays: {1}", FILE_NAME, loaded.message());
    return;
  }
  data = std::move(*loaded);
  Refresh();
}

void LocalSaveUserDataDemo::Start() {
  UserData::ExampleUserDataManager::Initialize();
  Refresh();
}

void LocalSaveUserDataDemo::Refresh() {
  const UserData::ExampleUser* user = UserData::ExampleUserDataManager::User();
  if (txtLv && user) txtLv->SetText(LevelText(user->gold));
}

void LocalSaveUserDataDemo::OnBtnChangeData() {
  if (UserData::ExampleUser* user = UserData::ExampleUserDataManager::User()) ++user->gold;
  Refresh();
}

void LocalSaveUserDataDemo::OnSaveData() {
  if (const auto& records = UserData::ExampleUserDataManager::UserData()) {
    if (auto saved = records->Save(); !saved) {
      LocalSave::LogE("{0} was not saved: {1}", UserData::ExampleUserDatas::FILE_NAME, saved.message());
    }
  }
}

void LocalSaveUserDataDemo::OnLoadData() {
  // The result can be dropped: Load logs its own failure and keeps the records, and the label is
  // redrawn either way.
  if (const auto& records = UserData::ExampleUserDataManager::UserData()) records->Load();
  Refresh();
}

}  // namespace Zindle::Demo
