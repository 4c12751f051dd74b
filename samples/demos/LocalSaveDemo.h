#pragma once
// The local-save demo: a small record saved through the framework's LocalSave
// (file "TestData", version "01"), shown as "Lv:{0}". It starts from the file
// when one of this version is there (another version is deleted) and from the
// defaults otherwise; a load that finds no readable file keeps what is shown.
#include <string>

#include "framework/save/LocalSave.h"
#include "platform/assets/MethodRegistry.h"
#include "platform/assets/ObjectReference.h"
#include "platform/core/Class.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"
#include "samples/data/ExampleUser.h"
#include "samples/data/ExampleUserAttendance.h"

namespace Zindle::Demo {

class LocalSaveDemo : public platform::Component {
 public:
  static constexpr const char* FILE_NAME = "TestData";
  static constexpr const char* FILE_VERSION = "01";

  struct TestData {
    int32_t lv = 10;
    std::string str = "가나다라마바사";
    float fValue = 11.223f;
    UserData::ExampleUserAttendanceData attendances;
    UserData::ExampleUser testDatas;
  };

  TestData data;
  LocalSave local;
  platform::Ref<platform::Text> txtLv;

  void Start() override;
  void Refresh();
  void OnBtnChangeData();
  void OnSaveData();
  void OnLoadData();
};
ZCLASS(LocalSaveDemo::TestData, FIELDS(lv, str, fValue, attendances, testDatas))
ZCLASS(LocalSaveDemo, platform::Component, FIELDS(txtLv), METHODS(OnBtnChangeData, OnSaveData, OnLoadData))

// The same buttons on the sample records (file "ExampleUserDatas"): the label
// shows the sample user's gold, a change adds one.
class LocalSaveUserDataDemo : public platform::Component {
 public:
  platform::Ref<platform::Text> txtLv;

  void Start() override;
  void Refresh();
  void OnBtnChangeData();
  void OnSaveData();
  void OnLoadData();
};
ZCLASS(LocalSaveUserDataDemo, platform::Component, FIELDS(txtLv), METHODS(OnBtnChangeData, OnSaveData, OnLoadData))

}  // namespace Zindle::Demo
