/*
 * Builds C++ source text in memory for spreadsheet tables and popups and returns it as lists of
 * file name, text and overwrite flag; nothing here writes to disk. The generators check their
 * inputs, then fill text patterns from CodeGenConstants, and the first failed check ends the call
 * with an error. CodeGenTables drives the table generators: five parts for each sheet, then one
 * access class over all tables and one key class over all sheets. They share no state, but the
 * generated files include each other, so the names they derive from a sheet name and prefix must
 * agree.
 */
#include "tables/codegen/CodeGen.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <set>
#include <utility>

#include "tables/Reference.h"
#include "tables/codegen/CodeGenConstants.h"
#include "tables/codegen/CodeGenNames.h"

namespace Zindle {

using Table::BasicFieldType;
using Table::FieldInfo;
using Table::SerializeTableSchema;
using C = CodeGenConstants;

namespace {

// Fills {0}..{9}; "{{" and "}}" are literal braces, every other character stands for itself.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  // One pass over the pattern: inserted arguments are not scanned again, so braces inside an
  // argument survive unchanged. A placeholder without a matching argument is copied through; with
  // one argument, "{0}{1}" gives that argument followed by the text "{1}".
  std::string out;
  out.reserve(pattern.size() + 64);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as the text "{0}" and
    // not as an argument.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
    } else if (c == '{' && i + 2 < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i + 1])) &&
               pattern[i + 2] == '}' && static_cast<std::size_t>(pattern[i + 1] - '0') < args.size()) {
      out += *(args.begin() + (pattern[i + 1] - '0'));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string OverwriteWord(bool overwrite) { return overwrite ? "True" : "False"; }

// The mark, then for a header "#pragma once" first.
std::string FileHead(bool header, bool overwrite) {
  std::string out;
  if (header) out += C::PragmaOnce;
  out += Fill(C::CodeGenMark, {OverwriteWord(overwrite)});
  return out;
}

// System headers (<...>) first, then project headers, each group sorted, a blank line between.
std::string Includes(const std::set<std::string>& system, const std::set<std::string>& local) {
  // The sets bring the sorting and drop repeats, so callers can insert the same header for several
  // columns. The blank line appears only when both groups have entries.
  std::string out;
  for (const std::string& h : system) out += Fill(C::IncludeSystem, {h});
  if (!system.empty() && !local.empty()) out += "\n";
  for (const std::string& h : local) out += Fill(C::IncludeLocal, {h});
  return out;
}

std::string OpenTableNamespace() { return std::string("\n") + std::string(C::NameSpaceZindleTable) + "\n"; }
std::string CloseTableNamespace() { return "\n" + Fill(C::NameSpaceEnd, {"Zindle::Table"}); }

platform::Result<void> Check(std::string_view name, std::string_view what) {
  return CodeGenNames::CheckIdentifier(name, what);
}

// An include path goes into a literal: it must not end or bend it.
platform::Result<void> CheckIncludePath(std::string_view path, std::string_view what) {
  // Control characters, line breaks among them, are refused as well as quotes, backslashes and
  // angle brackets. An empty path passes, which lets the include prefix be empty.
  for (char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || c == '"' || c == '\\' || c == '<' || c == '>') {
      return platform::Error{std::string(what) + " " + CodeGenNames::StringLiteral(path) +
                             " cannot stand in an #include line"};
    }
  }
  return platform::Ok();
}

// The prefix is put in front as it stands, with no separator added, so a folder prefix has to end
// in its own slash. HeaderName leaves the prefix out: file names are returned bare, and only the
// include lines carry it.
std::string Local(const CodeGenOptions& options, std::string_view name) {
  return options.includePrefix + Fill(C::HeaderFileNameFormat, {name});
}

std::string HeaderName(std::string_view name) { return Fill(C::HeaderFileNameFormat, {name}); }
std::string SourceName(std::string_view name) { return Fill(C::SourceFileNameFormat, {name}); }

// ---- column types ---------------------------------------------------------

struct ColumnType {
  std::string item;         // the C++ type of one value
  std::string parserWord;   // DBHelper::Get + word (+ List / TwoDList)
  std::string initializer;  // for a single value: " = 0" and the like
  bool byValue = false;     // the property returns a copy
  // Headers that the column's type needs; CodeGenBaseDBData merges them over all columns.
  std::set<std::string> system;
  std::set<std::string> local;
};

// The header an enum column includes; null when none is known.
const std::string* EnumHeader(const std::string& enumName, const CodeGenOptions& options) {
  // An entry for this very enum wins over the default header. The pointer leads into options, so
  // it is valid only while options lives and is not changed.
  if (auto it = options.enumHeaders.find(enumName); it != options.enumHeaders.end()) return &it->second;
  return options.defaultEnumHeader.empty() ? nullptr : &options.defaultEnumHeader;
}

// "platform" or "a::b": names joined by "::".
platform::Result<void> CheckNamespace(std::string_view text, std::string_view what) {
  std::size_t start = 0;
  while (true) {
    // For "a::b" the first find gives 1, so "a" is checked and start becomes 3; the second find
    // gives npos and "b" is checked last. With npos, end - start is merely a large count, which
    // substr cuts to the end of the text. A trailing "::" leads to a check of an empty name.
    const std::size_t end = text.find("::", start);
    if (auto ok = CodeGenNames::CheckIdentifier(text.substr(start, end - start), what); !ok) return ok;
    if (end == std::string_view::npos) return platform::Ok();
    start = end + 2;
  }
}

// Maps a column to its C++ type, parser word, initializer and headers. The switch settles the type
// of one value; list columns are wrapped afterwards, so the cases need not know about lists.
ColumnType TypeOf(const FieldInfo& field, const CodeGenOptions& options) {
  ColumnType t;
  // Numbers and bools get an explicit zero, because a plain member of such a type would otherwise
  // start with an indeterminate value.
  const auto number = [&](const char* type, const char* word, const char* zero) {
    t.item = type;
    t.parserWord = word;
    t.initializer = zero;
    t.byValue = true;
  };
  // For these types one word serves as both the class name and the parser word.
  const auto value = [&](const char* type, const char* header) {
    t.item = std::string("platform::") + type;
    t.parserWord = type;
    t.local = {std::string("platform/core/") + header, "platform/core/ValueJson.h"};
  };
  // An asset column keeps its resource path (AssetRef), read by the parser of its column type.
  const auto asset = [&](const char* type, const char* word, const char* header) {
    // Type and parser word are separate parameters because they can differ: a SceneObject column
    // is stored as AssetRef<platform::GameObject> but read with the word "SceneObject".
    t.item = std::string("AssetRef<platform::") + type + ">";
    t.parserWord = word;
    t.local = {header, "tables/AssetRef.h"};
  };
  switch (field.type) {
    case BasicFieldType::String:
      t.item = "std::string";
      t.parserWord = "String";
      break;
    case BasicFieldType::Int:
      number("int32_t", "Int", " = 0");
      t.system = {"cstdint"};
      break;
    case BasicFieldType::Long:
      number("int64_t", "Long", " = 0");
      t.system = {"cstdint"};
      break;
    case BasicFieldType::ULong:
      number("uint64_t", "ULong", " = 0");
      t.system = {"cstdint"};
      break;
    case BasicFieldType::Float: number("float", "Float", " = 0.0f"); break;
    case BasicFieldType::Double: number("double", "Double", " = 0.0"); break;
    case BasicFieldType::Bool: number("bool", "Bool", " = false"); break;
    case BasicFieldType::Enum:
      t.item = field.enumName;
      // With "Game" registered for an enum "Rank" the item becomes "Game::Rank". An enum without
      // an entry stays unqualified and is looked up from inside the generated namespace.
      if (auto it = options.enumNamespaces.find(field.enumName); it != options.enumNamespaces.end()) {
        t.item = it->second + "::" + field.enumName;
      }
      t.parserWord = "Enum";
      t.initializer = "{}";
      t.byValue = true;
      if (const std::string* header = EnumHeader(field.enumName, options)) t.local = {*header};
      break;
    case BasicFieldType::Vector2: value("Vector2", "Vector2.h"); break;
    case BasicFieldType::Vector3: value("Vector3", "Vector3.h"); break;
    case BasicFieldType::Vector4: value("Vector4", "Vector4.h"); break;
    case BasicFieldType::Color: value("Color", "Color.h"); break;
    case BasicFieldType::SceneObject: asset("GameObject", "SceneObject", "platform/core/GameObject.h"); break;
    case BasicFieldType::Texture2D: asset("Texture2D", "Texture2D", "platform/assets/Texture2D.h"); break;
    case BasicFieldType::Material: asset("Material", "Material", "platform/assets/Material.h"); break;
    case BasicFieldType::AudioClip: asset("AudioClip", "AudioClip", "platform/assets/AudioClip.h"); break;
    default: break;
  }
  // An Int list turns "int32_t" into "std::vector<int32_t>" and needs both cstdint and vector. The
  // initializer goes, since a vector starts empty, and the property no longer returns by value.
  // parserWord stays that of one item, because SetData has separate patterns for lists. If both
  // flags are set isList wins, and CodeGenBaseDBData must choose its pattern in the same order.
  if (field.isList || field.is2DList) {
    t.item = field.isList ? "std::vector<" + t.item + ">" : "std::vector<std::vector<" + t.item + ">>";
    t.initializer.clear();
    t.byValue = false;
    t.system.insert("vector");
  }
  return t;
}

// Tells which columns get a stored member and a property. The key column gets neither, yet it
// still takes a cell in SetData, so this test must not be used for counting cells.
bool IsField(const FieldInfo& field) { return !field.skip && field.name != "key"; }

// The index is the zero-based position in the full field list, skipped columns included, so it can
// differ from the cell number that SetData uses.
std::string ColumnLabel(std::string_view className, std::size_t index, const FieldInfo& field) {
  return "the column " + std::to_string(index) + " (" + CodeGenNames::StringLiteral(field.name) + ") of " +
         std::string(className);
}

// The names a column may not take: those of the row base itself.
bool IsTakenMember(std::string_view name, std::string_view className) {
  // The comparison is exact and case-sensitive. The class name is refused too, because C++ does
  // not let a data member or an ordinary method share the name of its class.
  static constexpr std::string_view kTaken[] = {"Key", "SetKey", "SetData", "Initialize", "VisitFields", "RowBase"};
  return name == className || std::find(std::begin(kTaken), std::end(kTaken), name) != std::end(kTaken);
}

// The prefix may be empty, so it is checked as part of the finished name: "" is tested as
// "TableAccess", which is an identifier although the prefix alone is not.
platform::Result<void> CheckAccessNames(std::string_view schemaName, std::string_view prefix) {
  if (auto ok = Check(schemaName, "the table name"); !ok) return ok;
  if (auto ok = Check(std::string(prefix) + "TableAccess", "the access class for the prefix"); !ok) return ok;
  return platform::Ok();
}

// The prefix "Zindle" and the table "TableShop" give "ZindleTableAccess_TableShop". The extension
// part adds "_Extensions" to this, and CodeGenTableAccessClass derives the same name again for its
// bases, so all three must go through this function.
std::string AccessPartName(std::string_view schemaName, std::string_view prefix) {
  return std::string(prefix) + "TableAccess_" + std::string(schemaName);
}

// The casts matter: isspace is undefined for negative char values, which bytes of non-ASCII text
// can be. A cell of blanks becomes empty, and IsKeyRow then drops it.
std::string Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

// The tokens are compared exactly, so the caller has to trim the cell first.
bool IsKeyRow(const std::string& key) {
  return !key.empty() && key != Reference::IgnoreToken && key != Reference::FieldNameToken &&
         key != Reference::FieldTypeToken;
}

// The class's declaration after it: "ZCLASS(name, base, FIELDS(a, b))", wrapped at 120 columns.
std::string ClassDeclaration(std::string_view name, std::string_view base, const std::vector<std::string>& fields) {
  constexpr std::size_t kColumns = 120;
  std::string head = "ZCLASS(" + std::string(name) + ", " + std::string(base);
  if (fields.empty()) return head + ")\n";
  std::string list;
  for (const std::string& field : fields) list += (list.empty() ? "" : ", ") + field;
  // The limit counts the line without its newline, so a declaration of exactly 120 characters
  // still stays on one line.
  if (std::string one = head + ", FIELDS(" + list + "))"; one.size() <= kColumns) return one + "\n";
  // Otherwise the fields go below, aligned after "FIELDS(", as many to a line as fit.
  const std::string indent(14, ' ');
  std::string out = head + ",\n";
  // Seven spaces and "FIELDS(" make 14 characters, the same width as indent. The size tests below
  // depend on this: a line of exactly that size holds no field yet, whether it is the first line
  // or a later one.
  std::string line = "       FIELDS(";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The closing brackets belong to the last piece, so they are counted when deciding whether it
    // fits.
    const std::string piece = fields[i] + (i + 1 == fields.size() ? "))" : ",");
    const bool fresh = line.size() == indent.size();
    // The extra 1 is the space before the piece. A fresh line is never broken, so a field too long
    // for any line gets one of its own instead of leaving an empty line above it.
    if (!fresh && line.size() + 1 + piece.size() > kColumns) {
      out += line + "\n";
      line = indent;
    }
    line += (line.size() == indent.size() ? "" : " ") + piece;
  }
  return out + line + "\n";
}

void Append(CodeGen::Files& to, CodeGen::Files&& from) {
  for (GeneratedFile& f : from) to.push_back(std::move(f));
}

}  // namespace

// ---- checks -----------------------------------------------------------------

platform::Result<void> CodeGen::CheckColumns(std::string_view className, const std::vector<FieldInfo>& fields,
                                             const CodeGenOptions& options) {
  // The checks run in column order and stop at the first failure, so one call reports one problem.
  if (auto ok = CheckIncludePath(options.includePrefix, "the include prefix"); !ok) return ok;
  std::set<std::string> names;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldInfo& field = fields[i];
    if (field.skip) continue;
    const std::string label = ColumnLabel(className, i, field);
    // The name is recorded before the key test below, so a second "key" column is refused as well.
    // Skipped columns never get here and may repeat a name freely.
    if (!names.insert(field.name).second) return platform::Error{label + " repeats a column name"};
    if (field.name == "key") continue;
    if (auto ok = Check(field.name, "the name of " + label); !ok) return ok;
    if (IsTakenMember(field.name, className)) {
      return platform::Error{label + " takes a name that the row class has already"};
    }
    if (field.isCustom || field.type == BasicFieldType::Undefined) {
      return platform::Error{label + " names no known type; the generator has no parser for it"};
    }
    if (field.type == BasicFieldType::Enum) {
      if (auto ok = Check(field.enumName, "the enum of " + label); !ok) return ok;
      if (field.is2DList) return platform::Error{label + " is a two-dimensional enum list, which has no parser"};
      // TypeOf simply leaves the include out when no header is known, so the missing header has to
      // be caught here; otherwise the generated class would name an undeclared enum.
      const std::string* header = EnumHeader(field.enumName, options);
      if (header == nullptr) {
        return platform::Error{label + " names the enum " + field.enumName + ", whose header is not known"};
      }
      if (auto ok = CheckIncludePath(*header, "the header of the enum " + field.enumName); !ok) return ok;
      if (auto ns = options.enumNamespaces.find(field.enumName); ns != options.enumNamespaces.end()) {
        if (auto ok = CheckNamespace(ns->second, "the namespace of the enum " + field.enumName); !ok) return ok;
      }
    }
  }
  return platform::Ok();
}

// ---- row base -----------------------------------------------------------------

platform::Result<CodeGen::Files> CodeGen::CodeGenBaseDBData(std::string_view className,
                                                            const std::vector<FieldInfo>& fields,
                                                            const CodeGenOptions& options) {
  if (auto ok = Check(className, "the row base class"); !ok) return ok.error();
  if (auto ok = CheckColumns(className, fields, options); !ok) return ok.error();
  const std::string name(className);

  // These headers are needed whatever the columns are; each column adds its own to the two sets.
  std::set<std::string> system = {"string", "utility"};
  std::set<std::string> local = {"platform/core/Class.h", "tables/ITableData.h"};
  std::string properties, members;
  std::vector<std::string> stored;
  for (const FieldInfo& field : fields) {
    if (!IsField(field)) continue;
    ColumnType type = TypeOf(field, options);
    system.insert(type.system.begin(), type.system.end());
    local.insert(type.local.begin(), type.local.end());
    properties +=
        Fill(type.byValue ? C::TableDataPropertyByValue : C::TableDataPropertyByReference, {type.item, field.name});
    // A list column gets this second property on top of the one above, made from the same type and
    // name.
    if (field.isList || field.is2DList) properties += Fill(C::TableDataListProperty, {type.item, field.name});
    // FIELDS must name the members as TableDataVariableFormat declares them, so the underscore
    // here and the one in that pattern go together.
    stored.push_back("_" + field.name);
    members += Fill(C::TableDataVariableFormat, {type.item, field.name, type.initializer});
  }

  std::string header = FileHead(true, true);
  header += "// A table's row base: one stored field per sheet column, filled by SetData from an\n";
  header += "// imported row (cell 0 the key, then the columns in sheet order).\n";
  header += Includes(system, local);
  header += OpenTableNamespace();
  header += Fill(C::ClassHeaderExtendsBaseITableData, {name});
  if (!properties.empty()) header += properties + "\n";
  header += C::TableDataMethods;
  // A sheet with nothing but a key column has no members, and then the private section is left out
  // altogether.
  if (!members.empty()) header += std::string(C::PrivateSection) + members;
  header += C::ClassEnd;
  header += ClassDeclaration(name, "ITableData", stored);
  header += CloseTableNamespace();

  std::string source = FileHead(false, true);
  source += Fill(C::IncludeLocal, {Local(options, name)}) + "\n";
  source += Fill(C::IncludeLocal, {"tables/DBHelper.h"});
  source += OpenTableNamespace();
  source += Fill(C::TableDataSetDataMethod, {name});
  // Cells are numbered over the unskipped columns, the key included. For the columns key, a
  // skipped note, price and name the cells are 0, 1 and 2, so the row given to SetData must have
  // the skipped cells left out. The key gets cell 0 only when it is the first unskipped column.
  std::size_t index = 0;
  for (const FieldInfo& field : fields) {
    if (field.skip) continue;
    const std::string parser = TypeOf(field, options).parserWord;
    const std::string cell = std::to_string(index++);
    // isList is tested first, as in TypeOf, so that the parsed value and the member have the same
    // shape.
    const std::string_view line = field.isList     ? C::TableDataSetDataOneListFormat
                                  : field.is2DList ? C::TableDataSetDataTowListFormat
                                                   : C::TableDataSetDataVarFormat;
    source += Fill(line, {field.name, parser, cell});
  }
  source += C::MethodEnd;
  source += CloseTableNamespace();
  // The last value of each entry is the overwrite flag. It repeats what FileHead wrote into the
  // file's mark, so the two have to be changed together.
  return Files{{HeaderName(name), std::move(header), true}, {SourceName(name), std::move(source), true}};
}

platform::Result<CodeGen::Files> CodeGen::CodeGenSampleBaseDBData(std::string_view className, const CodeGenOptions&) {
  // Returns a header alone, with no source file. The empty field list shortens the declaration to
  // the form "ZCLASS(BaseTableShopData, ITableData)".
  if (auto ok = Check(className, "the row base class"); !ok) return ok.error();
  const std::string name(className);
  std::string header = FileHead(true, true);
  header += "// A row base with no columns; SetData reads nothing.\n";
  header += Includes({"string", "utility"}, {"platform/core/Class.h", "tables/ITableData.h"});
  header += OpenTableNamespace();
  header += Fill(C::ClassHeaderExtendsBaseITableData, {name});
  header += C::TableDataEmptySetDataMethod;
  header += C::ClassEnd;
  header += ClassDeclaration(name, "ITableData", {});
  header += CloseTableNamespace();
  return Files{{HeaderName(name), std::move(header), true}};
}

// ---- row class ------------------------------------------------------------------

platform::Result<CodeGen::Files> CodeGen::CodeGenDBData(std::string_view className, const CodeGenOptions& options) {
  if (auto ok = Check(className, "the row class"); !ok) return ok.error();
  if (auto ok = CheckIncludePath(options.includePrefix, "the include prefix"); !ok) return ok.error();
  const std::string name(className);
  // CodeGenTables passes the same "Base" + row name to CodeGenBaseDBData; if the two differed,
  // this class would include and extend a header that is not generated.
  const std::string base = "Base" + name;
  std::string header = FileHead(true, false);
  header += "// A table's row class over its generated row base. Made once and never regenerated:\n";
  header += "// hand-written row behaviour goes here.\n";
  header += Includes({}, {"platform/core/Class.h", Local(options, base)});
  header += OpenTableNamespace();
  header += Fill(C::ClassHeaderExtendsITableData, {name, base});
  header += CloseTableNamespace();
  return Files{{HeaderName(name), std::move(header), false}};
}

// ---- table asset ------------------------------------------------------------------

platform::Result<CodeGen::Files> CodeGen::CodeGenDBAssetData(std::string_view className, std::string_view dataTypeName,
                                                             const CodeGenOptions& options) {
  // Both names are checked because both go into the class pattern, and the row name also forms the
  // include path of the row class header.
  if (auto ok = Check(className, "the table asset class"); !ok) return ok.error();
  if (auto ok = Check(dataTypeName, "the row class"); !ok) return ok.error();
  if (auto ok = CheckIncludePath(options.includePrefix, "the include prefix"); !ok) return ok.error();
  const std::string name(className);
  const std::string row(dataTypeName);
  std::string header = FileHead(true, true);
  header += "// A table asset of the resources folder, named like its class: the rows of its sheet by\n";
  header += "// key, as the importer made them.\n";
  header += Includes({}, {"framework/serialisation/SerializeDictionary.h", "platform/core/Class.h", "tables/ITable.h",
                          Local(options, row)});
  header += OpenTableNamespace();
  header += Fill(C::ClassTableAssetInheritITableSchemaGeneric, {name, row});
  header += CloseTableNamespace();

  std::string source = FileHead(false, true);
  source += C::TableAssetSourceNote;
  source += Fill(C::IncludeLocal, {Local(options, name)});
  return Files{{HeaderName(name), std::move(header), true}, {SourceName(name), std::move(source), true}};
}

// ---- key constants --------------------------------------------------------------

platform::Result<CodeGen::Files> CodeGen::CodeGenDBKeys(std::string_view className,
                                                        const std::vector<SerializeTableSchema>& schemaList) {
  if (auto ok = Check(className, "the key class"); !ok) return ok.error();
  const std::string name(className);
  // One map serves all sheets, since their constants share one class: a key used in two different
  // sheets is refused just like one repeated within a sheet. The map serves only this check; the
  // constants are appended in sheet order.
  std::map<std::string, std::string> where;  // key -> the sheet and row that have it
  std::string constants;
  for (const SerializeTableSchema& schema : schemaList) {
    for (std::size_t r = 0; r < schema.rows.size(); ++r) {
      const auto& row = schema.rows[r];
      if (row.datas.empty()) continue;
      const std::string key = Trim(row.datas.front());
      if (!IsKeyRow(key)) continue;
      // A row without a positive sheetRow is named by its position in the list, so index 4 is
      // reported as row 5.
      const std::string at = "sheet \"" + schema.sheetName + "\" row " +
                             std::to_string(row.sheetRow > 0 ? row.sheetRow : static_cast<int>(r) + 1);
      // The key becomes the name of a constant, so it must be a valid identifier and not just any
      // text.
      if (auto ok = Check(key, "the key of " + at); !ok) return ok.error();
      // try_emplace leaves an existing entry alone, so on a repeat it->second still tells where
      // the key came first.
      if (auto [it, fresh] = where.try_emplace(key, at); !fresh) {
        return platform::Error{"the key \"" + key + "\" of " + at + " repeats the one of " + it->second};
      }
      constants += Fill(C::PublicConstTypeNameValue, {C::ConstStringType, key, CodeGenNames::StringLiteral(key)});
    }
  }
  std::string header = FileHead(true, true);
  header += "// The row keys of the sheets, in sheet order; each constant's value is its own name.\n";
  header += OpenTableNamespace();
  header += Fill(C::KeysClassHeader, {name});
  header += constants;
  header += C::ClassEnd;
  header += CloseTableNamespace();
  return Files{{HeaderName(name), std::move(header), true}};
}

// ---- access ---------------------------------------------------------------------

platform::Result<CodeGen::Files> CodeGen::CodeGenTableAccess(std::string_view schemaName, std::string_view className,
                                                             std::string_view prefix, const CodeGenOptions& options) {
  if (auto ok = CheckAccessNames(schemaName, prefix); !ok) return ok.error();
  if (auto ok = Check(className, "the row class"); !ok) return ok.error();
  if (auto ok = CheckIncludePath(options.includePrefix, "the include prefix"); !ok) return ok.error();
  const std::string table(schemaName);
  const std::string row(className);
  const std::string part = AccessPartName(schemaName, prefix);
  const std::string access = std::string(prefix) + "TableAccess";

  std::string header = FileHead(true, true);
  header += "// One table's lookups for the current world, part of the access class: the table of the world's\n";
  header += "// TableView, read-only (the shared set's, loaded on first use with its rows initialised once,\n";
  header += "// or the world's own copy); while it is missing every lookup gives null and the next one\n";
  header += "// tries again.\n";
  header += Includes({"string"}, {Local(options, table)});
  header += OpenTableNamespace();
  header += Fill(C::TableAccess, {table, row, part});
  header += CloseTableNamespace();

  std::set<std::string> local = {"tables/TableView.h"};
  // The log header is needed only by the warning variant of the lookup, so it follows the same
  // option as the pattern chosen below.
  if (options.keyMissWarning) local.insert("platform/core/Log.h");
  std::string source = FileHead(false, true);
  source += Fill(C::IncludeLocal, {Local(options, part)}) + "\n";
  source += Includes({}, local);
  source += OpenTableNamespace();
  source += Fill(C::TableAccessDefinitions, {table, row, part});
  if (options.keyMissWarning) {
    // The inner Fill puts the row class into the message, StringLiteral then turns the finished
    // text into a C++ literal, and the outer Fill sets that into the code. Quoting has to come
    // after the inner Fill, so that it covers the whole message.
    source +=
        Fill(C::TableAccessFoundOrWarning, {CodeGenNames::StringLiteral(Fill(C::TableAccessNotFindFormat, {row}))});
  } else {
    source += C::TableAccessFoundOrNull;
  }
  source += CloseTableNamespace();
  return Files{{HeaderName(part), std::move(header), true}, {SourceName(part), std::move(source), true}};
}

platform::Result<CodeGen::Files> CodeGen::CodeGenTableAccessExtensions(std::string_view schemaName,
                                                                       std::string_view prefix,
                                                                       const CodeGenOptions& options) {
  // Only the table and prefix are needed: the extension class derives from the generated access
  // part, whose name is worked out here again from the same two values.
  if (auto ok = CheckAccessNames(schemaName, prefix); !ok) return ok.error();
  if (auto ok = CheckIncludePath(options.includePrefix, "the include prefix"); !ok) return ok.error();
  const std::string part = AccessPartName(schemaName, prefix);
  const std::string extensions = part + "_Extensions";
  std::string header = FileHead(true, false);
  header += "// Hand-written lookups of one table, part of the access class. Made once, never\n";
  header += "// regenerated; to overload a generated lookup, bring its name in with `using` first.\n";
  header += Includes({}, {Local(options, part)});
  header += OpenTableNamespace();
  header += Fill(C::TableAccessExtensions, {extensions, part});
  header += CloseTableNamespace();
  return Files{{HeaderName(extensions), std::move(header), false}};
}

platform::Result<CodeGen::Files> CodeGen::CodeGenTableAccessClass(const std::vector<std::string>& schemaNames,
                                                                  std::string_view prefix,
                                                                  const CodeGenOptions& options) {
  if (auto ok = CheckIncludePath(options.includePrefix, "the include prefix"); !ok) return ok.error();
  const std::string access = std::string(prefix) + "TableAccess";
  if (auto ok = Check(access, "the access class for the prefix"); !ok) return ok.error();
  // Without tables there would be no base classes to put into the class pattern.
  if (schemaNames.empty()) return platform::Error{"the access class " + access + " needs at least one table"};
  std::set<std::string> local;
  std::string bases;
  for (const std::string& schema : schemaNames) {
    if (auto ok = Check(schema, "the table name"); !ok) return ok.error();
    const std::string extensions = AccessPartName(schema, prefix) + "_Extensions";
    // The insert also serves as the check for repeats: each table has its own extension header, so
    // a path already in the set means the table came before. C++ does not allow the same direct
    // base twice.
    if (!local.insert(Local(options, extensions)).second) {
      return platform::Error{"the table " + schema + " is named twice for " + access};
    }
    // Each base after the first starts a new line, indented by the length of the class name plus
    // nine: 20 spaces for "TableAccess".
    if (!bases.empty()) bases += ",\n" + std::string(access.size() + 9, ' ');
    bases += "public " + extensions;
  }
  std::string header = FileHead(true, true);
  header += "// The access class: every table's generated and hand-written lookups, as static members\n";
  header += "// of one class over each table's extension part.\n";
  header += Includes({}, local);
  header += OpenTableNamespace();
  header += Fill(C::TableAccessClass, {access, bases});
  header += CloseTableNamespace();
  return Files{{HeaderName(access), std::move(header), true}};
}

// ---- user context ------------------------------------------------------------------

platform::Result<CodeGen::Files> CodeGen::CodeGenZindleUserContextClient(const CodeGenOptions& options) {
  // The class name is fixed, so the include prefix is the only input to check. Both files are
  // marked as not to be overwritten, which leaves later edits in them alone.
  if (auto ok = CheckIncludePath(options.includePrefix, "the include prefix"); !ok) return ok.error();
  const std::string name = "ZindleUserContextClient";
  std::string header = FileHead(true, false);
  header += "// The game's user context (settings asset \"" + name + "\", create-asset menu\n";
  header += "// \"Zindle/" + name + "\"): its localisation table, localiser and button sound.\n";
  header += Includes({"string"}, {"framework/localisation/ILocalize.h", "framework/settings/ZindleUserContext.h",
                                  "platform/core/Class.h", "platform/core/Object.h"});
  header += OpenTableNamespace();
  header += C::ZindleUserContextClient;
  header += CloseTableNamespace();

  std::string source = FileHead(false, false);
  // The header registers the class; this object file carries the registration into
  // programs that load the settings asset by name.
  source += Fill(C::IncludeLocal, {Local(options, name)});
  return Files{{HeaderName(name), std::move(header), false}, {SourceName(name), std::move(source), false}};
}

// ---- popups ----------------------------------------------------------------------

platform::Result<CodeGen::Files> CodeGen::CodeGenPopup(std::string_view className, std::string_view popupPath,
                                                       const CodeGenOptions& options) {
  // popupPath is not checked as a name, since it can be any text; it enters the code only as a
  // literal made by StringLiteral.
  if (auto ok = Check(className, "the popup name"); !ok) return ok.error();
  if (auto ok = CheckIncludePath(options.includePrefix, "the include prefix"); !ok) return ok.error();
  const std::string name(className);
  const std::string openUI = std::string("\n") + std::string(C::NameSpaceZindleUI) + "\n";
  const std::string closeUI = "\n" + Fill(C::NameSpaceEnd, {"Zindle::UI"});
  // What differs between the four popup headers. The contract text is added as it stands, without
  // Fill, so braces in it would need no doubling.
  struct Piece {
    std::string suffix;
    std::string contract;
    std::set<std::string> system;
    std::set<std::string> local;
    std::string_view format;
  };
  // The headers form a chain: Model includes Param, View includes Model and State includes View.
  // Including the State header therefore brings in all four, and no piece may include a later one.
  const Piece pieces[] = {
      {"Param",
       "// The parameters of a screen popup, pooled: its template's name and path, its callbacks.\n",
       {},
       {"framework/popups/UIBasePopupParam.h"},
       C::PopupParamFormat},
      {"Model",
       "// The model of an open screen popup: its parameters, typed.\n",
       {},
       {"framework/popups/UIBasePopupModel.h", Local(options, name + "Param")},
       C::PopupModelFormat},
      {"View",
       "// The view component of a screen popup's template; it redraws from the model on entry.\n",
       {"memory"},
       {"framework/popups/UIBasePopupView.h", "platform/core/JsonTraits.h", Local(options, name + "Model")},
       C::PopupViewFormat},
      {"State",
       "// The state of a screen popup: its model from the opening message's parameters, its view\n"
       "// loaded under the popup root.\n",
       {},
       {"framework/events/EventMessage.h", "framework/popups/UIBasePopupState.h", Local(options, name + "View")},
       C::PopupStateFormat},
  };
  Files files;
  for (const Piece& piece : pieces) {
    std::string header = FileHead(true, false) + piece.contract + Includes(piece.system, piece.local) + openUI;
    // All four patterns get the same two arguments; one that has no "{1}" simply ignores the path.
    header += Fill(piece.format, {name, CodeGenNames::StringLiteral(popupPath)});
    header += closeUI;
    files.push_back({HeaderName(name + piece.suffix), std::move(header), false});
  }
  const std::string view = name + "View";
  std::string source = FileHead(false, false);
  // The header registers the view; this object file carries the registration into
  // programs that load the popup's template by name.
  source += Fill(C::IncludeLocal, {Local(options, view)});
  // The view is the only piece with a source file, so a popup comes to five files: four headers
  // and this one.
  files.push_back({SourceName(view), std::move(source), false});
  return files;
}

// ---- a workbook's tables -------------------------------------------------------------

platform::Result<CodeGen::Files> CodeGen::CodeGenTables(const std::vector<SerializeTableSchema>& sheets,
                                                        std::string_view prefix, const CodeGenOptions& options) {
  Files files;
  std::vector<std::string> tables;
  for (const SerializeTableSchema& sheet : sheets) {
    // The sheet "Shop" gives the table "TableShop", the row class "TableShopData" and the row base
    // "BaseTableShopData".
    const std::string table = "Table" + sheet.sheetName;
    const std::string row = table + "Data";
    if (auto ok = Check(sheet.sheetName, "the sheet name"); !ok) return ok.error();
    // The name is looked up before it is added, so the second of two equal sheets is the one
    // refused. Without this the result would hold two sets of files with the same names.
    if (std::find(tables.begin(), tables.end(), table) != tables.end()) {
      return platform::Error{"the sheet \"" + sheet.sheetName + "\" comes twice"};
    }
    tables.push_back(table);
    // Every part is made, so that a sheet is refused the same whichever parts are asked for.
    const CodeGenParts& want = options.parts;
    // Each generator is paired with the option that decides whether its files are kept. The access
    // option covers two of them, the generated lookups and the hand-written extension part.
    std::pair<bool, platform::Result<Files>> parts[] = {
        {want.rowBases, CodeGenBaseDBData("Base" + row, sheet.fieldInfos, options)},
        {want.rows, CodeGenDBData(row, options)},
        {want.assets, CodeGenDBAssetData(table, row, options)},
        {want.access, CodeGenTableAccess(table, row, prefix, options)},
        {want.access, CodeGenTableAccessExtensions(table, prefix, options)},
    };
    // All five results are tested before any is taken, because the loop below dereferences them.
    // An error returns no files at all, not even those of earlier sheets.
    for (const auto& [wanted, part] : parts) {
      if (!part) return platform::Error{"sheet \"" + sheet.sheetName + "\": " + part.message()};
    }
    for (auto& [wanted, part] : parts) {
      if (wanted) Append(files, std::move(*part));
    }
  }
  // Runs after the loop because it needs every table name. It is made even when the access part is
  // not wanted, so a call without sheets ends in its error about needing at least one table.
  auto access = CodeGenTableAccessClass(tables, prefix, options);
  if (!access) return access.error();
  if (options.parts.access) Append(files, std::move(*access));
  // The same holds for the keys: a bad or repeated row key refuses the whole call even when the
  // key class is not asked for.
  auto keys = CodeGenDBKeys(std::string(prefix) + "TableItemKeys", sheets);
  if (!keys) return keys.error();
  if (options.parts.keys) Append(files, std::move(*keys));
  return files;
}

}  // namespace Zindle
