#pragma once
// Path pieces and marker tokens of the authoring tools (the workbook's marker
// rows, the "&" of sheets that are not tables, the type-text prefixes).
#include <string>
#include <string_view>

#include "platform/core/Enum.h"

namespace Zindle {

ZENUM(eRootType, int32_t, AssetZindle = 0, Zindle = 1)
ZENUM(eLibraryType, int32_t, DB = 0, Art = 1, Template = 2)

struct Reference {
  static constexpr const char* PATH_ASSET = "Assets/";
  static constexpr const char* PATH_ASSET_ZINDLE = "Assets/Zindle/";
  static constexpr const char* PATH_ZINDLE = "Zindle/";
  static constexpr const char* PATH_DB = "DB/";
  static constexpr const char* PATH_ART = "Art/";
  static constexpr const char* PATH_TEMPLATE = "Template/";
  static constexpr const char* PATH_PREFAB = "Prefab/";
  static constexpr const char* PATH_RESOURCES = "Resources/";
  static constexpr const char* PATH_RESOURCE_DATA = "ResourceData/";
  static constexpr const char* PATH_MANAGER = "Manager/";
  static constexpr const char* IgnoreToken = "DB_IGNORE";
  static constexpr const char* SheetIgnoreToken = "&";
  static constexpr const char* FieldNameToken = "DB_FIELD_NAMES";
  static constexpr const char* FieldTypeToken = "DB_FIELD_TYPES";
  static constexpr const char* ENUM_PREFIX = "enum_";
  static constexpr const char* LIST_PREFIX = "list_";
  static constexpr const char* LIST2D_PREFIX = "list2d_";

  // "" for values that are not members.
  static std::string GetPath(eRootType root);
  static std::string GetPath(eLibraryType library);
  // The pieces joined with nothing between them.
  static std::string GetPath(eRootType root, eLibraryType library, std::string_view path = {});
};

}  // namespace Zindle
