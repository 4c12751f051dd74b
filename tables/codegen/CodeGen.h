#pragma once
// The table code generator: from a sheet's column schema, the C++ classes that read the table (row
// base, row class, table asset, access part and its hand-written extension, the access class, the
// key constants) and the user-context and popup skeletons. Each generator answers its files' text or
// an error naming the sheet text it refused; nothing is written here (CodeGenWriter writes).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "tables/FieldInfo.h"
#include "tables/SerializeTable.h"
#include "tables/codegen/CodeGenWriter.h"

namespace Zindle {

// Which files of a workbook's tables CodeGenTables makes.
struct CodeGenParts {
  bool rowBases = true;  // BaseTable<Name>Data
  bool rows = true;      // Table<Name>Data, made once
  bool assets = true;    // Table<Name>
  bool access = true;    // the access parts, their extensions and the access class
  bool keys = true;      // <Prefix>TableItemKeys
};

struct CodeGenOptions {
  // Generated files include each other as this prefix + file name.
  std::string includePrefix = "tables/";
  // The header declaring each enum that an enum column names; the default header for the others
  // (empty: every enum must be named).
  std::map<std::string, std::string> enumHeaders;
  std::string defaultEnumHeader;
  // The namespace an enum is declared in, when not Zindle::Table ("platform" for ProductType).
  std::map<std::string, std::string> enumNamespaces;
  // Whether a missed key in an access lookup logs "Not Find <row class> // KeyName : <key>".
  bool keyMissWarning = true;
  CodeGenParts parts;
};

class CodeGen {
 public:
  using Files = std::vector<GeneratedFile>;

  // className.h/.cpp: the table asset over rows of dataTypeName, registered as "Zindle.Table." + className.
  static platform::Result<Files> CodeGenDBAssetData(std::string_view className, std::string_view dataTypeName,
                                                    const CodeGenOptions& options = {});
  // className.h/.cpp: the row base of one sheet from its column descriptions in column order.
  static platform::Result<Files> CodeGenBaseDBData(std::string_view className,
                                                   const std::vector<Table::FieldInfo>& fields,
                                                   const CodeGenOptions& options = {});
  // className.h: a row base with no columns and an empty SetData.
  static platform::Result<Files> CodeGenSampleBaseDBData(std::string_view className,
                                                         const CodeGenOptions& options = {});
  // className.h, made once: the row class over "Base" + className.
  static platform::Result<Files> CodeGenDBData(std::string_view className, const CodeGenOptions& options = {});
  // className.h: one constant per data row key of every sheet, in order; a repeated key is an error.
  static platform::Result<Files> CodeGenDBKeys(std::string_view className,
                                               const std::vector<Table::SerializeTableSchema>& schemaList);
  // prefix + "TableAccess_" + schemaName + .h/.cpp: the lookups of one table.
  static platform::Result<Files> CodeGenTableAccess(std::string_view schemaName, std::string_view className,
                                                    std::string_view prefix, const CodeGenOptions& options = {});
  // prefix + "TableAccess_" + schemaName + "_Extensions.h", made once: that table's hand-written lookups.
  static platform::Result<Files> CodeGenTableAccessExtensions(std::string_view schemaName, std::string_view prefix,
                                                              const CodeGenOptions& options = {});
  // prefix + "TableAccess.h": C++ has no partial classes, so the access class is one class over the
  // extension part of every table, in the order given.
  static platform::Result<Files> CodeGenTableAccessClass(const std::vector<std::string>& schemaNames,
                                                         std::string_view prefix, const CodeGenOptions& options = {});
  // ZindleUserContextClient.h/.cpp, made once: the game's user context with empty overrides.
  static platform::Result<Files> CodeGenZindleUserContextClient(const CodeGenOptions& options = {});
  // className + Param/Model/View/State .h (and View .cpp registering the view), made once: a screen
  // popup in namespace Zindle::UI, its template popupPath + className in the resources folder.
  static platform::Result<Files> CodeGenPopup(std::string_view className, std::string_view popupPath,
                                              const CodeGenOptions& options = {});
  // Every file of the tables of these sheets (table "Table" + sheet name), the access class and the key
  // constants (prefix + "TableItemKeys"), or the parts the options ask for. Any refusal fails the whole set.
  static platform::Result<Files> CodeGenTables(const std::vector<Table::SerializeTableSchema>& sheets,
                                               std::string_view prefix, const CodeGenOptions& options = {});

  // "Undefined" columns and two-dimensional enum lists have no parser and are refused.
  static platform::Result<void> CheckColumns(std::string_view className, const std::vector<Table::FieldInfo>& fields,
                                             const CodeGenOptions& options);
};

}  // namespace Zindle
