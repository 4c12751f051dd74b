/*
 * Turns sheet cells into typed table data and reads a sheet's header rows to learn its columns.
 * The schema side scans a grid until it has met both a name row and a type row, building one
 * FieldInfo per column index. The value side serves SetData: a getter takes one cell and a
 * default, looks inside the std::any and parses or converts what it finds. Unusable input may give
 * the default, a zero or an empty result depending on the getter, so check the helper it forwards
 * to.
 */
#include "tables/DBHelper.h"

#include <type_traits>

#include "platform/core/NumberFormat.h"
#include "platform/core/NumberParse.h"
#include "tables/FlagExtensions.h"
#include "tables/Reference.h"

namespace Zindle::Table {

namespace detail {

// Returns a view into the cell without copying, so the cell must outlive it. any_cast does not
// convert, so only a held std::string or const char* counts as text; a number, a null pointer or
// an empty cell gives nullopt.
std::optional<std::string_view> CellText(const std::any& cell) {
  if (const auto* text = std::any_cast<std::string>(&cell)) return std::string_view(*text);
  if (const auto* text = std::any_cast<const char*>(&cell); text != nullptr && *text != nullptr) {
    return std::string_view(*text);
  }
  return std::nullopt;
}

// The ConvertPiece specialisations give each item type its parser. A failed parse is reported as
// nullopt and the caller picks the substitute; the string version cannot fail that way.
template <>
std::optional<std::string> ConvertPiece<std::string>(std::string_view piece) {
  return std::string(piece);
}
template <>
std::optional<int32_t> ConvertPiece<int32_t>(std::string_view piece) {
  return platform::ParseInt32(piece);
}
template <>
std::optional<int64_t> ConvertPiece<int64_t>(std::string_view piece) {
  return platform::ParseInt64(piece);
}
template <>
std::optional<uint64_t> ConvertPiece<uint64_t>(std::string_view piece) {
  return platform::ParseUInt64(piece);
}
template <>
std::optional<uint8_t> ConvertPiece<uint8_t>(std::string_view piece) {
  return platform::ParseByte(piece);
}
template <>
std::optional<float> ConvertPiece<float>(std::string_view piece) {
  return platform::ParseFloat(piece);
}
template <>
std::optional<double> ConvertPiece<double>(std::string_view piece) {
  return platform::ParseDouble(piece);
}
template <>
std::optional<bool> ConvertPiece<bool>(std::string_view piece) {
  return platform::ParseBool(piece);
}

// Treats separators as a set of single characters and skips empty pieces: "1,,2" split on a comma
// gives "1" and "2". The pieces are views, so the text must outlive them.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // Allowing start to equal the size covers empty text and a trailing separator; end then equals
  // start, nothing is added, and the next start ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(separators, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// Gives words such as "Int32" and "Single", unlike GetVariableTypeFor, which gives "int" and
// "float" for the same types. An enum column answers with its own enum name.
std::string TypeWordOf(const FieldInfo& column) {
  switch (column.type) {
    case BasicFieldType::Bool: return "Boolean";
    case BasicFieldType::Int: return "Int32";
    case BasicFieldType::Float: return "Single";
    case BasicFieldType::Long: return "Int64";
    case BasicFieldType::ULong: return "UInt64";
    case BasicFieldType::Enum: return column.enumName;
    default: return platform::EnumName(column.type);
  }
}

}  // namespace detail

namespace {

// Walks rows upwards from 0 until a name row and a type row have both been seen, in either order.
// Both out-parameters may be null, which lets one scan serve building the map as well as finding
// the end.
bool ScanSchema(const SheetGrid& grid, FieldInfoMap* map, int* end) {
  bool names = false;
  bool types = false;
  const int rows = static_cast<int>(grid.size());
  for (int i = 0; i < rows; ++i) {
    auto it = grid.find(i);
    // Looks the row up with find so that a gap in the grid is skipped and no entry is inserted.
    if (it == grid.end() || it->second.empty()) continue;
    const std::vector<std::string>& cells = it->second;
    const std::string& first = cells.front();
    if (first == Reference::IgnoreToken) continue;
    if (first == Reference::FieldNameToken) {
      if (map) DBHelper::UpdateFieldInfo(cells, *map, Reference::FieldNameToken);
      names = true;
    } else if (first == Reference::FieldTypeToken) {
      if (map) DBHelper::UpdateFieldInfo(cells, *map, Reference::FieldTypeToken);
      types = true;
    } else if (!names && !types) {
      // Rows above the first name or type row may mark columns to ignore. Once either of those
      // rows has been seen, other rows no longer affect the map.
      if (map) DBHelper::UpdateFieldInfo(cells, *map, Reference::IgnoreToken);
    }
    if (names && types) {
      if (end) *end = i;
      return true;
    }
  }
  // Reached when one of the two rows is absent; the map may already hold columns from the rows
  // that were read.
  return false;
}

// The part must not be empty, as an empty match would never advance. The search resumes at the
// cut, so a match formed across it is left: removing "ab" from "aabb" leaves "ab".
void RemoveAll(std::string& text, std::string_view part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
}

// Forces a group to exactly count items, padding with zeros and dropping extras, so the callers
// below can index without checking the group's size.
template <class T>
std::vector<T> FirstItems(const std::vector<T>& group, std::size_t count) {
  std::vector<T> items(count, T{});
  for (std::size_t i = 0; i < count && i < group.size(); ++i) items[i] = group[i];
  return items;
}

// Scales channels from 0..255 to 0..1. A group of 255, 0, 51 becomes (1, 0, 0.2, 0): the missing
// fourth channel is padded with 0, not with full alpha.
platform::Color ColorOf(const std::vector<uint8_t>& group) {
  auto c = FirstItems(group, 4);
  return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}
platform::Vector2 Vector2Of(const std::vector<float>& group) {
  auto v = FirstItems(group, 2);
  return {v[0], v[1]};
}
platform::Vector3 Vector3Of(const std::vector<float>& group) {
  auto v = FirstItems(group, 3);
  return {v[0], v[1], v[2]};
}
platform::Vector4 Vector4Of(const std::vector<float>& group) {
  auto v = FirstItems(group, 4);
  return {v[0], v[1], v[2], v[3]};
}

// The first bracket group made into a value; the default without a group.
template <class Item, class Value, class Make>
Value FromFirstGroup(const std::any& cell, Value defaultValue, Make make) {
  auto groups = DBHelper::ParserListBrackets<Item>(cell);
  if (!groups || groups->empty()) return defaultValue;
  return make(groups->front());
}

// Every bracket group made into a value, after the default's items.
template <class Item, class Value, class Make>
std::vector<Value> FromEveryGroup(const std::any& cell, std::vector<Value> defaultValue, Make make) {
  auto groups = DBHelper::ParserListBrackets<Item>(cell);
  if (!groups) return defaultValue;
  // Parsed values are appended: a default with one item and a cell with two groups give three
  // items. Pass an empty default to get the cell's values alone.
  for (const std::vector<Item>& group : *groups) defaultValue.push_back(make(group));
  return defaultValue;
}

// Replaces the default as a whole when the cell yields a list, even an empty one, in contrast to
// FromEveryGroup. T is deduced from the default's item type, which is how each list getter picks
// its parser.
template <class T>
std::vector<T> ListOr(const std::any& cell, std::vector<T> defaultValue) {
  auto list = DBHelper::ParserList<T>(cell);
  return list ? std::move(*list) : std::move(defaultValue);
}

// Expects the cell to hold a ready-made nested list of exactly this type. Text is not parsed, and
// a different content gives an empty list.
template <class T>
DBHelper::TwoD<T> NestedOrNone(const std::any& cell) {
  const auto* nested = std::any_cast<DBHelper::TwoD<T>>(&cell);
  return nested ? *nested : DBHelper::TwoD<T>{};
}

// Converts a nested list of Mirror items with static_cast, keeping the row structure and any empty
// rows. Unlike NestedOrNone, it returns the default when the cell holds something else.
template <class Mirror, class Value>
DBHelper::TwoD<Value> FromMirrors(const std::any& cell, DBHelper::TwoD<Value> defaultValue) {
  const auto* nested = std::any_cast<DBHelper::TwoD<Mirror>>(&cell);
  if (nested == nullptr) return defaultValue;
  DBHelper::TwoD<Value> out;
  for (const std::vector<Mirror>& inner : *nested) {
    std::vector<Value>& row = out.emplace_back();
    for (const Mirror& item : inner) row.push_back(static_cast<Value>(item));
  }
  return out;
}

// Separates two failures: a cell without text gives the default, while text that does not parse
// gives zero. With a default of 7, "12" gives 12, "abc" gives 0, and a cell holding the integer 12
// gives 7.
template <class T>
T NumberOr(const std::any& cell, T defaultValue) {
  std::optional<std::string_view> text = detail::CellText(cell);
  if (!text) return defaultValue;
  return detail::ConvertPiece<T>(*text).value_or(T{});
}

}  // namespace

// ---- schema ---------------------------------------------------------------

FieldInfoMap DBHelper::CreateFieldInfos(const SheetGrid& grid) {
  FieldInfoMap map;
  // The scan's result is ignored, so a sheet lacking one of the header rows still returns the
  // columns gathered so far.
  ScanSchema(grid, &map, nullptr);
  return map;
}

// Gives the index of whichever header row comes second: names in row 1 and types in row 2 give 2.
// The optional keeps a real row index apart from an incomplete schema.
std::optional<int> DBHelper::FindSchemaEnd(const SheetGrid& grid) {
  int end = 0;
  if (!ScanSchema(grid, nullptr, &end)) return std::nullopt;
  return end;
}

void DBHelper::UpdateFieldInfo(const std::vector<std::string>& cells, FieldInfoMap& map, std::string_view token) {
  for (std::size_t k = 0; k < cells.size(); ++k) {
    // Creates the entry on first sight, so skipped columns are in the map too and readers must
    // test the skip flag.
    FieldInfo& info = map[static_cast<int>(k)];
    const std::string& cell = cells[k];
    if (token == Reference::FieldNameToken) {
      if (k == 0) {
        // Column 0 is the key whatever its cell says, and clearing skip here undoes an ignore mark
        // from an earlier row.
        info.name = "key";
        info.skip = false;
      } else if (cell.empty()) {
        // A blank name or a blank type is enough to skip the column, and a filled cell in the
        // other row does not clear the flag.
        info.skip = true;
      } else {
        info.name = cell;
      }
    } else if (token == Reference::FieldTypeToken) {
      if (k == 0) {
        info.type = BasicFieldType::String;
        info.skip = false;
      } else if (cell.empty()) {
        info.skip = true;
      } else {
        // The result is not used here; an unknown type word stays visible through the isCustom
        // flag.
        ParseFieldType(cell, info);
      }
    } else if (token == Reference::IgnoreToken) {
      if (cell == Reference::IgnoreToken) info.skip = true;
    }
  }
}

// Strips list markers first, then tests for an enum, and last matches the remaining word against
// the basic types. The list and nested-list flags cannot both be set, as the plain list marker is
// tested first and wins.
bool DBHelper::ParseFieldType(std::string_view typeText, FieldInfo& info) {
  std::string text(typeText);
  info.isList = text.find(Reference::LIST_PREFIX) != std::string::npos;
  info.is2DList = !info.isList && text.find(Reference::LIST2D_PREFIX) != std::string::npos;
  if (info.isList) RemoveAll(text, Reference::LIST_PREFIX);
  if (info.is2DList) RemoveAll(text, Reference::LIST2D_PREFIX);
  info.isCustom = false;
  // Clears what an earlier parse may have left, so a column that is no longer an enum does not
  // keep an enum name.
  info.enumName.clear();
  if (text.find(Reference::ENUM_PREFIX) != std::string::npos) {
    RemoveAll(text, Reference::ENUM_PREFIX);
    info.type = BasicFieldType::Enum;
    info.enumName = text;
    return true;
  }
  if (std::optional<BasicFieldType> type = platform::EnumParse<BasicFieldType>(text, true)) {
    info.type = *type;
    return true;
  }
  // An unknown word is recorded as a custom type with no basic type; the list flags found above
  // remain valid, but the word itself is not stored.
  info.type = BasicFieldType::Undefined;
  info.isCustom = true;
  return false;
}

std::string DBHelper::GetVariableTypeFor(BasicFieldType type) {
  switch (type) {
    case BasicFieldType::Bool:
    case BasicFieldType::Int:
    case BasicFieldType::Float:
    case BasicFieldType::Double:
    case BasicFieldType::Long:
    case BasicFieldType::ULong:
    case BasicFieldType::String:
    case BasicFieldType::Enum: {
      std::string word = platform::EnumName(type);
      // The cast to unsigned char is needed because tolower has undefined behaviour for negative
      // char values other than EOF.
      for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return word;
    }
    default: return platform::EnumName(type);
  }
}

// Wraps the item word by list depth: an Int column gives "int", "List<int>" or "List<List<int>>".
// Enum columns use their own name, since the other overload would only say "enum".
std::string DBHelper::GetVariableTypeFor(const FieldInfo& info) {
  std::string word = info.type == BasicFieldType::Enum ? info.enumName : GetVariableTypeFor(info.type);
  if (info.isList) return "List<" + word + ">";
  if (info.is2DList) return "List<List<" + word + ">>";
  return word;
}

bool DBHelper::IsAssetType(BasicFieldType type) {
  return type == BasicFieldType::SceneObject || type == BasicFieldType::Texture2D || type == BasicFieldType::Material ||
         type == BasicFieldType::AudioClip;
}

// Compares exact, case-sensitive names; keep it in step with the overload above when an asset type
// is added.
bool DBHelper::IsAssetType(std::string_view typeName) {
  return typeName == "SceneObject" || typeName == "Texture2D" || typeName == "Material" || typeName == "AudioClip";
}

std::string DBHelper::GetDefaultValueForType(BasicFieldType type) {
  using F = FlagExtensions;
  if (F::IsSet(type, BasicFieldType::Vector2)) return "(0,0)";
  if (F::IsSet(type, BasicFieldType::Vector3)) return "(0,0,0)";
  if (F::IsSet(type, BasicFieldType::Vector4)) return "(0,0,0,0)";
  if (F::IsSet(type, BasicFieldType::String)) return "";
  if (F::IsSet(type, BasicFieldType::Color)) return "(0,0,0,0)";
  if (IsAssetType(type)) return "";
  return "0";
}

// ---- single values --------------------------------------------------------

std::string DBHelper::GetString(const std::any& cell, std::string defaultValue) {
  // A cell holding no value gives an empty string, not the default, so a blank cell can clear a
  // field.
  if (!cell.has_value()) return {};
  if (std::optional<std::string_view> text = detail::CellText(cell)) return std::string(*text);
  // Typed cells are turned into text here, so a bool or number cell works for a string column
  // although the numeric getters accept only text.
  if (const auto* b = std::any_cast<bool>(&cell)) return *b ? "True" : "False";
  if (const auto* n = std::any_cast<int32_t>(&cell)) return platform::ToString(*n);
  if (const auto* n = std::any_cast<int64_t>(&cell)) return platform::ToString(*n);
  if (const auto* n = std::any_cast<uint32_t>(&cell)) return platform::ToString(*n);
  if (const auto* n = std::any_cast<uint64_t>(&cell)) return platform::ToString(*n);
  if (const auto* n = std::any_cast<float>(&cell)) return platform::ToString(*n);
  if (const auto* n = std::any_cast<double>(&cell)) return platform::ToString(*n);
  // Reached for held types not listed above, and also for a null const char*, which counts as a
  // value but has no text.
  return defaultValue;
}

// The type of the default selects the parser in NumberOr, so these five getters share its rules
// for absent and unparsable text.
int32_t DBHelper::GetInt(const std::any& cell, int32_t defaultValue) { return NumberOr(cell, defaultValue); }
int64_t DBHelper::GetLong(const std::any& cell, int64_t defaultValue) { return NumberOr(cell, defaultValue); }
uint64_t DBHelper::GetULong(const std::any& cell, uint64_t defaultValue) { return NumberOr(cell, defaultValue); }
float DBHelper::GetFloat(const std::any& cell, float defaultValue) { return NumberOr(cell, defaultValue); }
double DBHelper::GetDouble(const std::any& cell, double defaultValue) { return NumberOr(cell, defaultValue); }

bool DBHelper::GetBool(const std::any& cell, bool defaultValue) {
  std::optional<std::string_view> text = detail::CellText(cell);
  if (!text) return defaultValue;
  // Tries a number before a bool word, so "2" is true and "0" is false; text that fits neither
  // ends up false, not the default.
  if (std::optional<int32_t> number = platform::ParseInt32(*text)) return *number != 0;
  return platform::ParseBool(*text).value_or(false);
}

// Only the first bracket group counts, and the default is returned when there is none. The item
// type is uint8_t to match the channel range that ColorOf scales.
platform::Color DBHelper::GetColor(const std::any& cell, platform::Color defaultValue) {
  return FromFirstGroup<uint8_t>(cell, defaultValue, ColorOf);
}
platform::Vector2 DBHelper::GetVector2(const std::any& cell, platform::Vector2 defaultValue) {
  return FromFirstGroup<float>(cell, defaultValue, Vector2Of);
}
platform::Vector3 DBHelper::GetVector3(const std::any& cell, platform::Vector3 defaultValue) {
  return FromFirstGroup<float>(cell, defaultValue, Vector3Of);
}
platform::Vector4 DBHelper::GetVector4(const std::any& cell, platform::Vector4 defaultValue) {
  return FromFirstGroup<float>(cell, defaultValue, Vector4Of);
}

// ---- lists ----------------------------------------------------------------

std::vector<std::string> DBHelper::GetStringList(const std::any& cell, std::vector<std::string> defaultValue) {
  return ListOr(cell, std::move(defaultValue));
}
std::vector<int32_t> DBHelper::GetIntList(const std::any& cell, std::vector<int32_t> defaultValue) {
  return ListOr(cell, std::move(defaultValue));
}
std::vector<int64_t> DBHelper::GetLongList(const std::any& cell, std::vector<int64_t> defaultValue) {
  return ListOr(cell, std::move(defaultValue));
}
std::vector<uint64_t> DBHelper::GetULongList(const std::any& cell, std::vector<uint64_t> defaultValue) {
  return ListOr(cell, std::move(defaultValue));
}
std::vector<float> DBHelper::GetFloatList(const std::any& cell, std::vector<float> defaultValue) {
  return ListOr(cell, std::move(defaultValue));
}
std::vector<double> DBHelper::GetDoubleList(const std::any& cell, std::vector<double> defaultValue) {
  return ListOr(cell, std::move(defaultValue));
}

std::vector<bool> DBHelper::GetBoolList(const std::any& cell, std::vector<bool> defaultValue) {
  auto numbers = ParserList<int32_t>(cell);
  if (!numbers) return defaultValue;
  // An empty integer list means the cell was readable but gave no numbers, so it is read again as
  // bool words. That result stands alone, without the default's items.
  if (numbers->empty()) return *ParserList<bool>(cell);
  // Numeric items are added after the default's items, and any value other than 0 counts as true.
  for (int32_t n : *numbers) defaultValue.push_back(n != 0);
  return defaultValue;
}

// Moves the default in because the parsed colours are appended to it; the vector list getters
// below work the same way.
std::vector<platform::Color> DBHelper::GetColorList(const std::any& cell, std::vector<platform::Color> defaultValue) {
  return FromEveryGroup<uint8_t>(cell, std::move(defaultValue), ColorOf);
}
std::vector<platform::Vector2> DBHelper::GetVector2List(const std::any& cell,
                                                        std::vector<platform::Vector2> defaultValue) {
  return FromEveryGroup<float>(cell, std::move(defaultValue), Vector2Of);
}
std::vector<platform::Vector3> DBHelper::GetVector3List(const std::any& cell,
                                                        std::vector<platform::Vector3> defaultValue) {
  return FromEveryGroup<float>(cell, std::move(defaultValue), Vector3Of);
}
std::vector<platform::Vector4> DBHelper::GetVector4List(const std::any& cell,
                                                        std::vector<platform::Vector4> defaultValue) {
  return FromEveryGroup<float>(cell, std::move(defaultValue), Vector4Of);
}

// ---- two-dimensional lists ------------------------------------------------

DBHelper::TwoD<std::string> DBHelper::GetStringTwoDList(const std::any& cell, TwoD<std::string>) {
  return NestedOrNone<std::string>(cell);
}
DBHelper::TwoD<int32_t> DBHelper::GetIntTwoDList(const std::any& cell, TwoD<int32_t>) {
  return NestedOrNone<int32_t>(cell);
}
DBHelper::TwoD<int64_t> DBHelper::GetLongTwoDList(const std::any& cell, TwoD<int64_t>) {
  return NestedOrNone<int64_t>(cell);
}
DBHelper::TwoD<uint64_t> DBHelper::GetULongTwoDList(const std::any& cell, TwoD<uint64_t>) {
  return NestedOrNone<uint64_t>(cell);
}
DBHelper::TwoD<float> DBHelper::GetFloatTwoDList(const std::any& cell, TwoD<float>) {
  return NestedOrNone<float>(cell);
}
DBHelper::TwoD<double> DBHelper::GetDoubleTwoDList(const std::any& cell, TwoD<double>) {
  return NestedOrNone<double>(cell);
}
DBHelper::TwoD<bool> DBHelper::GetBoolTwoDList(const std::any& cell, TwoD<bool>) { return NestedOrNone<bool>(cell); }

// The cell must hold nested SerializeColor items; nested platform colours would not match and
// would give the default. The vector versions below follow the same rule with their own Serialize
// types.
DBHelper::TwoD<platform::Color> DBHelper::GetColorTwoDList(const std::any& cell, TwoD<platform::Color> defaultValue) {
  return FromMirrors<SerializeColor>(cell, std::move(defaultValue));
}
DBHelper::TwoD<platform::Vector2> DBHelper::GetVector2TwoDList(const std::any& cell,
                                                               TwoD<platform::Vector2> defaultValue) {
  return FromMirrors<SerializeVector2>(cell, std::move(defaultValue));
}
DBHelper::TwoD<platform::Vector3> DBHelper::GetVector3TwoDList(const std::any& cell,
                                                               TwoD<platform::Vector3> defaultValue) {
  return FromMirrors<SerializeVector3>(cell, std::move(defaultValue));
}
DBHelper::TwoD<platform::Vector4> DBHelper::GetVector4TwoDList(const std::any& cell,
                                                               TwoD<platform::Vector4> defaultValue) {
  return FromMirrors<SerializeVector4>(cell, std::move(defaultValue));
}

}  // namespace Zindle::Table
