#include "AssetTestTypes.h"

#include "platform/assets/ObjectFields.h"

ZREGISTER_OBJECT_TYPE(assettest::Label, "AssetTest.Label", platform::Component)
ZREGISTER_OBJECT_TYPE(assettest::Button, "AssetTest.Button", platform::Component)
ZREGISTER_OBJECT_TYPE(assettest::BaseView, "AssetTest.BaseView", platform::Component)
ZREGISTER_OBJECT_TYPE(assettest::AlertView, "AssetTest.AlertView", assettest::BaseView)
ZREGISTER_OBJECT_TYPE(assettest::Recorder, "AssetTest.Recorder", platform::Component)
ZREGISTER_OBJECT_TYPE(assettest::RectLike, "AssetTest.RectLike", platform::Transform)
ZREGISTER_TYPE(assettest::Unregistered, "AssetTest.Unregistered", platform::Component)
ZREGISTER_OBJECT_TYPE(assettest::ContextBase, "AssetTest.ContextBase", platform::ScriptableObject)
ZREGISTER_OBJECT_TYPE(assettest::ContextAdmin, "AssetTest.ContextAdmin", assettest::ContextBase)
ZREGISTER_OBJECT_TYPE(assettest::Settings, "AssetTest.Settings", platform::ScriptableObject)

ZREGISTER_METHOD(assettest::BaseView, OnCloseClick)
ZREGISTER_METHOD(assettest::AlertView, OnConfirmClick)
ZREGISTER_METHOD(assettest::AlertView, OnToggle)
