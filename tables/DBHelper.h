#pragma once
// DBHelper: the column schema from a sheet's marker rows and the row-class check, and the cell parsers.
// Each parser takes the cell and the field's current value as its default: a cell that is not text (or
// is missing) gives the default, text that does not parse the zero value; nothing is reported. The
// two-dimensional lists take only cells that already hold nested lists.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/serialisation/SerializeColor.h"
#include "framework/serialisation/SerializeVector2.h"
#include "framework/serialisation/SerializeVector3.h"
#include "framework/serialisation/SerializeVector4.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Material.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/core/Color.h"
#include "platform/core/Enum.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"
#include "platform/core/World.h"
#include "tables/AssetRef.h"
#include "tables/FieldInfo.h"
#include "tables/ITable.h"
#include "tables/SheetGrid.h"

namespace Zindle::Table {

// Column index (0 = column A) to its description, in column order.
using FieldInfoMap = platform::OrderedMap<int, FieldInfo>;

namespace detail {

// The cell's text when it holds one (std::string or const char*).
std::optional<std::string_view> CellText(const std::any& cell);

template <class T>
std::optional<T> ConvertPiece(std::string_view piece);
template <>
std::optional<std::string> ConvertPiece<std::string>(std::string_view piece);
template <>
std::optional<int32_t> ConvertPiece<int32_t>(std::string_view piece);
template <>
std::optional<int64_t> ConvertPiece<int64_t>(std::string_view piece);
template <>
std::optional<uint64_t> ConvertPiece<uint64_t>(std::string_view piece);
template <>
std::optional<uint8_t> ConvertPiece<uint8_t>(std::string_view piece);
template <>
std::optional<float> ConvertPiece<float>(std::string_view piece);
template <>
std::optional<double> ConvertPiece<double>(std::string_view piece);
template <>
std::optional<bool> ConvertPiece<bool>(std::string_view piece);

// `text` split at any of `separators`, empty pieces dropped.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separators);

// The C# type-name word a row field of this column must contain.
std::string TypeWordOf(const FieldInfo& column);

}  // namespace detail

struct DBHelper {
  // ---- schema -----------------------------------------------------------

  // The column map from the marker rows: the scan reads from the top and
  // stops on the row where both a names and a types row have been seen.
  static FieldInfoMap CreateFieldInfos(const SheetGrid& grid);
  // The index of the row the scan of CreateFieldInfos stops on; none when a
  // marker row is missing. The importer's data rows come after it.
  static std::optional<int> FindSchemaEnd(const SheetGrid& grid);
  static void UpdateFieldInfo(const std::vector<std::string>& cells, FieldInfoMap& map, std::string_view token);
  // False (type Undefined, isCustom set) when the text names no type.
  static bool ParseFieldType(std::string_view typeText, FieldInfo& info);
  // Whether row class T still matches the sheet's columns.
  template <class T>
  static bool IsScriptColummEquls(const FieldInfoMap& map);
  static std::string GetVariableTypeFor(BasicFieldType type);
  static std::string GetVariableTypeFor(const FieldInfo& info);
  static bool IsAssetType(BasicFieldType type);
  static bool IsAssetType(std::string_view typeName);
  static std::string GetDefaultValueForType(BasicFieldType type);

  // ---- splitters ----------------------------------------------------------

  // Comma pieces converted to T; pieces that do not convert are left out.
  // None when the cell is not text.
  template <class T>
  static std::optional<std::vector<T>> ParserList(const std::any& cell) {
    std::optional<std::string_view> text = detail::CellText(cell);
    if (!text) return std::nullopt;
    std::vector<T> out;
    for (std::string_view piece : detail::SplitDroppingEmpty(*text, ",")) {
      if (std::optional<T> value = detail::ConvertPiece<T>(piece)) out.push_back(std::move(*value));
    }
    return out;
  }
  // One list per piece between "(" and ")": (1,2)(3,4) gives [[1,2],[3,4]].
  template <class T>
  static std::optional<std::vector<std::vector<T>>> ParserListBrackets(const std::any& cell) {
    std::optional<std::string_view> text = detail::CellText(cell);
    if (!text) return std::nullopt;
    std::vector<std::vector<T>> out;
    for (std::string_view group : detail::SplitDroppingEmpty(*text, "()")) {
      out.push_back(*ParserList<T>(std::any(std::string(group))));
    }
    return out;
  }

  // ---- single values ----------------------------------------------------

  // The cell as text; an absent (empty) cell gives "".
  static std::string GetString(const std::any& cell, std::string defaultValue);
  static int32_t GetInt(const std::any& cell, int32_t defaultValue);
  static int64_t GetLong(const std::any& cell, int64_t defaultValue);
  static uint64_t GetULong(const std::any& cell, uint64_t defaultValue);
  static float GetFloat(const std::any& cell, float defaultValue);
  static double GetDouble(const std::any& cell, double defaultValue);
  // An integer text is true when non-zero; else the words true/false, any case.
  static bool GetBool(const std::any& cell, bool defaultValue);
  // The first bracket group of bytes / 255 as r, g, b, a (missing items 0).
  static platform::Color GetColor(const std::any& cell, platform::Color defaultValue);
  static platform::Vector2 GetVector2(const std::any& cell, platform::Vector2 defaultValue);
  static platform::Vector3 GetVector3(const std::any& cell, platform::Vector3 defaultValue);
  static platform::Vector4 GetVector4(const std::any& cell, platform::Vector4 defaultValue);

  // The member named by the text in any case; other texts give the value 0.
  template <platform::RegisteredEnum T>
  static T GetEnum(const std::any& cell, T defaultValue) {
    std::optional<std::string_view> text = detail::CellText(cell);
    if (!text) return defaultValue;
    return platform::EnumParse<T>(*text, true).value_or(static_cast<T>(0));
  }

  // An asset column: the path of the asset at the cell's path in the resources folder (Resources::Load
  // in the current world), as the folder names it; none when there is no such asset (or no world), the
  // default for an empty path.
  template <class T>
  static AssetRef<T> GetAssetObject(const std::any& cell, AssetRef<T> defaultValue) {
    std::string path = GetString(cell, std::string());
    if (path.empty()) return defaultValue;
    return PathOf(LoadAsset<T>(path));
  }
  static AssetRef<platform::GameObject> GetSceneObject(const std::any& cell,
                                                       AssetRef<platform::GameObject> defaultValue) {
    return GetAssetObject(cell, std::move(defaultValue));
  }
  static AssetRef<platform::Texture2D> GetTexture2D(const std::any& cell, AssetRef<platform::Texture2D> defaultValue) {
    return GetAssetObject(cell, std::move(defaultValue));
  }
  static AssetRef<platform::Material> GetMaterial(const std::any& cell, AssetRef<platform::Material> defaultValue) {
    return GetAssetObject(cell, std::move(defaultValue));
  }
  static AssetRef<platform::AudioClip> GetAudioClip(const std::any& cell, AssetRef<platform::AudioClip> defaultValue) {
    return GetAssetObject(cell, std::move(defaultValue));
  }

  // ---- lists ---------------------------------------------------------------

  static std::vector<std::string> GetStringList(const std::any& cell, std::vector<std::string> defaultValue);
  static std::vector<int32_t> GetIntList(const std::any& cell, std::vector<int32_t> defaultValue);
  static std::vector<int64_t> GetLongList(const std::any& cell, std::vector<int64_t> defaultValue);
  static std::vector<uint64_t> GetULongList(const std::any& cell, std::vector<uint64_t> defaultValue);
  static std::vector<float> GetFloatList(const std::any& cell, std::vector<float> defaultValue);
  static std::vector<double> GetDoubleList(const std::any& cell, std::vector<double> defaultValue);
  // Integers (non-zero is true) appended to the default; when no piece is an
  // integer, a new list of the words true/false.
  static std::vector<bool> GetBoolList(const std::any& cell, std::vector<bool> defaultValue);
  // One item per bracket group, appended to the default.
  static std::vector<platform::Color> GetColorList(const std::any& cell, std::vector<platform::Color> defaultValue);
  static std::vector<platform::Vector2> GetVector2List(const std::any& cell,
                                                       std::vector<platform::Vector2> defaultValue);
  static std::vector<platform::Vector3> GetVector3List(const std::any& cell,
                                                       std::vector<platform::Vector3> defaultValue);
  static std::vector<platform::Vector4> GetVector4List(const std::any& cell,
                                                       std::vector<platform::Vector4> defaultValue);

  // One item per comma piece; a piece naming no member gives the value 0.
  template <platform::RegisteredEnum T>
  static std::vector<T> GetEnumList(const std::any& cell, std::vector<T> defaultValue) {
    std::optional<std::string_view> text = detail::CellText(cell);
    if (!text) return defaultValue;
    std::vector<T> out;
    for (std::string_view piece : detail::SplitDroppingEmpty(*text, ",")) {
      out.push_back(platform::EnumParse<T>(piece, true).value_or(static_cast<T>(0)));
    }
    return out;
  }

  // One asset per comma piece, none in the place of a path that has none.
  template <class T>
  static std::vector<AssetRef<T>> GetAssetObjectList(const std::any& cell, std::vector<AssetRef<T>> defaultValue) {
    if (!detail::CellText(cell)) return defaultValue;
    std::vector<AssetRef<T>> out;
    for (const std::string& path : GetStringList(cell, {})) out.push_back(PathOf(LoadAsset<T>(path)));
    return out;
  }
  template <class T>
  using AssetRefs = std::vector<AssetRef<T>>;
  static AssetRefs<platform::GameObject> GetSceneObjectList(const std::any& cell,
                                                            AssetRefs<platform::GameObject> defaultValue) {
    return GetAssetObjectList(cell, std::move(defaultValue));
  }
  static AssetRefs<platform::Texture2D> GetTexture2DList(const std::any& cell,
                                                         AssetRefs<platform::Texture2D> defaultValue) {
    return GetAssetObjectList(cell, std::move(defaultValue));
  }
  static AssetRefs<platform::Material> GetMaterialList(const std::any& cell,
                                                       AssetRefs<platform::Material> defaultValue) {
    return GetAssetObjectList(cell, std::move(defaultValue));
  }
  static AssetRefs<platform::AudioClip> GetAudioClipList(const std::any& cell,
                                                         AssetRefs<platform::AudioClip> defaultValue) {
    return GetAssetObjectList(cell, std::move(defaultValue));
  }

  // ---- two-dimensional lists ---------------------------------------------

  // The cell itself when it is a nested list of that type; otherwise no list
  // (the default is not used).
  template <class T>
  using TwoD = std::vector<std::vector<T>>;
  static TwoD<std::string> GetStringTwoDList(const std::any& cell, TwoD<std::string> defaultValue);
  static TwoD<int32_t> GetIntTwoDList(const std::any& cell, TwoD<int32_t> defaultValue);
  static TwoD<int64_t> GetLongTwoDList(const std::any& cell, TwoD<int64_t> defaultValue);
  static TwoD<uint64_t> GetULongTwoDList(const std::any& cell, TwoD<uint64_t> defaultValue);
  static TwoD<float> GetFloatTwoDList(const std::any& cell, TwoD<float> defaultValue);
  static TwoD<double> GetDoubleTwoDList(const std::any& cell, TwoD<double> defaultValue);
  static TwoD<bool> GetBoolTwoDList(const std::any& cell, TwoD<bool> defaultValue);
  // From nested lists of the serialisable mirrors; otherwise the default.
  static TwoD<platform::Color> GetColorTwoDList(const std::any& cell, TwoD<platform::Color> defaultValue);
  static TwoD<platform::Vector2> GetVector2TwoDList(const std::any& cell, TwoD<platform::Vector2> defaultValue);
  static TwoD<platform::Vector3> GetVector3TwoDList(const std::any& cell, TwoD<platform::Vector3> defaultValue);
  static TwoD<platform::Vector4> GetVector4TwoDList(const std::any& cell, TwoD<platform::Vector4> defaultValue);

  // From nested lists of paths (an empty path gives none); otherwise the default.
  template <class T>
  static TwoD<AssetRef<T>> GetAssetObjectTwoDList(const std::any& cell, TwoD<AssetRef<T>> defaultValue) {
    const auto* paths = std::any_cast<TwoD<std::string>>(&cell);
    if (paths == nullptr) return defaultValue;
    TwoD<AssetRef<T>> out;
    for (const std::vector<std::string>& inner : *paths) {
      std::vector<AssetRef<T>>& row = out.emplace_back();
      for (const std::string& path : inner) row.push_back(path.empty() ? AssetRef<T>() : PathOf(LoadAsset<T>(path)));
    }
    return out;
  }
  static TwoD<AssetRef<platform::GameObject>> GetSceneObjectTwoDList(
      const std::any& cell, TwoD<AssetRef<platform::GameObject>> defaultValue) {
    return GetAssetObjectTwoDList(cell, std::move(defaultValue));
  }
  static TwoD<AssetRef<platform::Texture2D>> GetTexture2DTwoDList(const std::any& cell,
                                                                  TwoD<AssetRef<platform::Texture2D>> defaultValue) {
    return GetAssetObjectTwoDList(cell, std::move(defaultValue));
  }
  static TwoD<AssetRef<platform::Material>> GetMaterialTwoDList(const std::any& cell,
                                                                TwoD<AssetRef<platform::Material>> defaultValue) {
    return GetAssetObjectTwoDList(cell, std::move(defaultValue));
  }
  static TwoD<AssetRef<platform::AudioClip>> GetAudioClipTwoDList(const std::any& cell,
                                                                  TwoD<AssetRef<platform::AudioClip>> defaultValue) {
    return GetAssetObjectTwoDList(cell, std::move(defaultValue));
  }

 private:
  // Null without a current world (nothing to load from).
  template <class T>
  static platform::Ref<T> LoadAsset(const std::string& path) {
    if (platform::World::CurrentOrNull() == nullptr) return {};
    return platform::Ref<T>(platform::Resources::Load<T>(path));
  }
  // The path an asset was loaded from; none for null.
  template <class T>
  static AssetRef<T> PathOf(const platform::Ref<T>& asset) {
    return asset ? AssetRef<T>(platform::Resources::PathOf(asset.get())) : AssetRef<T>();
  }
};

template <class T>
bool DBHelper::IsScriptColummEquls(const FieldInfoMap& map) {
  const std::vector<platform::FieldInfo> fields = RowFields<T>();
  std::size_t active = 0;
  for (const auto& entry : map) active += entry.second.skip ? 0 : 1;
  if (active != fields.size() + 1) return false;
  std::size_t idx = 0;
  for (const auto& [column, info] : map) {
    if (info.skip) continue;
    // The key column is checked first, so that a key-only table can match.
    if (info.name == "key") continue;
    if (idx >= fields.size()) return false;
    const platform::FieldInfo& field = fields[idx];
    if (field.name.find(info.name) == std::string::npos) return false;
    if ((info.isList || info.is2DList) && field.typeName.find("List") == std::string::npos) return false;
    if (field.typeName.find(detail::TypeWordOf(info)) == std::string::npos) return false;
    ++idx;
  }
  return true;
}

}  // namespace Zindle::Table
