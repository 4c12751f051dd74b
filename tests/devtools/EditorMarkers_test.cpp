// The editor's markers and settings: nothing at run time reads them, and a
// game without the editor's settings asset reads them as empty.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "TestWorld.h"
#include "devtools/editor/ButtonAttribute.h"
#include "devtools/editor/HeadAttribute.h"
#include "devtools/editor/ProjectEditorSetting.h"

namespace {

TEST(EditorMarkers, AButtonNamesItsMethodAHeadTakesOneToThreeValuesAndTheSettingsReadEmptyWithoutTheirAsset) {
  EXPECT_EQ(ButtonAttribute("RebuildCards").MethodName(), "RebuildCards");
  static_assert(std::is_constructible_v<HeadAttribute, const char*>);
  static_assert(std::is_constructible_v<HeadAttribute, const char*, int>);
  static_assert(std::is_constructible_v<HeadAttribute, const char*, int, float>);
  static_assert(!std::is_default_constructible_v<HeadAttribute>);

  test::TestWorld w;
  EXPECT_EQ(ProjectEditorSetting::FontAsset(), nullptr);
  ProjectEditorSetting::SetUIAssetExportPrefabFolder(Zindle::FolderField{});
  EXPECT_FALSE(ProjectEditorSetting::IsValid());
}

}  // namespace
