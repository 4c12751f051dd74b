#pragma once
// The text templates of the table code generator. Placeholders {0}, {1}, {2} are filled in the order
// the generator gives; "{{" and "}}" stand for literal braces. Every name filled in has been checked
// as an identifier and every text filled into a literal has been escaped before.
#include <string_view>

namespace Zindle {

struct CodeGenConstants {
  // {0}: the class or file's base name.
  static constexpr std::string_view HeaderFileNameFormat = "{0}.h";
  static constexpr std::string_view SourceFileNameFormat = "{0}.cpp";

  // {0}: True or False.
  static constexpr std::string_view CodeGenMark = "// Zindle Code Gen\n// OverWrite : {0}\n";
  static constexpr std::string_view PragmaOnce = "#pragma once\n";
  // {0}: a header path.
  static constexpr std::string_view IncludeLocal = "#include \"{0}\"\n";
  static constexpr std::string_view IncludeSystem = "#include <{0}>\n";

  static constexpr std::string_view NameSpaceZindle = "namespace Zindle {\n";
  static constexpr std::string_view NameSpaceZindleTable = "namespace Zindle::Table {\n";
  static constexpr std::string_view NameSpaceZindleUI = "namespace Zindle::UI {\n";
  // {0}: the namespace.
  static constexpr std::string_view NameSpaceFormat = "namespace {0} {{\n";
  static constexpr std::string_view NameSpaceEnd = "}  // namespace {0}\n";

  static constexpr std::string_view IndentLevel1 = "  ";
  static constexpr std::string_view IndentLevel2 = "    ";
  static constexpr std::string_view IndentLevel3 = "      ";
  static constexpr std::string_view IndentLevel4 = "        ";

  // {0}: the class.
  static constexpr std::string_view ClassHeader = "class {0} {{\n public:\n";
  static constexpr std::string_view ClassEnd = "};\n";

  // ---- table asset --------------------------------------------------------
  // {0}: the asset class, {1}: its row class.
  static constexpr std::string_view ClassTableAssetInheritITableSchemaGeneric =
      "class {0} : public ITable<{1}> {{\n"
      " public:\n"
      "  Rows& tableDatas() override {{ return _tableDatas; }\n"
      "  const Rows& tableDatas() const override {{ return _tableDatas; }\n"
      "\n"
      " private:\n"
      "  ZCLASS_FRIEND;\n"
      "  SerializeDictionaryString<{1}> _tableDatas;\n"
      "};\n"
      "ZCLASS({0}, ITable<>, FIELDS(_tableDatas))\n";
  // The source of a table asset: its header's declaration registers it in the library built from it.
  static constexpr std::string_view TableAssetSourceNote =
      "// The declaration in the header registers the table asset; this file builds it into its library.\n";
  // {0}: the class, {1}: its registered name as a literal, {2}: its registered base. The older
  // registration, for classes over framework bases that have no declaration of their own yet.

  // ---- row base -----------------------------------------------------------
  // {0}: the row base class.
  static constexpr std::string_view ClassHeaderExtendsBaseITableData =
      "class {0} : public ITableData {{\n"
      " public:\n"
      "  {0}() = default;\n"
      "  explicit {0}(std::string key) : ITableData(std::move(key)) {{}\n"
      "\n";
  // {0}: the field's type, {1}: the column name (the field is "_" + name).
  static constexpr std::string_view TableDataPropertyByValue = "  {0} {1}() const {{ return _{1}; }\n";
  static constexpr std::string_view TableDataPropertyByReference = "  const {0}& {1}() const {{ return _{1}; }\n";
  // Lists are handed out as the stored list, which callers may change.
  static constexpr std::string_view TableDataListProperty = "  {0}& {1}() {{ return _{1}; }\n";
  static constexpr std::string_view TableDataMethods =
      "  void SetData(const CellList& cells) override;\n"
      "  virtual void Initialize() {}\n";
  static constexpr std::string_view TableDataEmptySetDataMethod =
      "  void SetData(const CellList&) override {}\n"
      "  virtual void Initialize() {}\n";
  // The stored fields are private; the class's declaration lists them.
  static constexpr std::string_view PrivateSection = "\n private:\n  ZCLASS_FRIEND;\n";
  // {0}: the field's type, {1}: the column name, {2}: " = 0" or the like, or nothing.
  static constexpr std::string_view TableDataVariableFormat = "  {0} _{1}{2};\n";
  // {0}: the row base class.
  static constexpr std::string_view TableDataSetDataMethod = "void {0}::SetData(const CellList& cells) {{\n";
  // {0}: the column name, {1}: the parser word, {2}: the cell index.
  static constexpr std::string_view TableDataSetDataVarFormat =
      "  _{0} = DBHelper::Get{1}(CellAt(cells, {2}), _{0});\n";
  static constexpr std::string_view TableDataSetDataOneListFormat =
      "  _{0} = DBHelper::Get{1}List(CellAt(cells, {2}), _{0});\n";
  static constexpr std::string_view TableDataSetDataTowListFormat =
      "  _{0} = DBHelper::Get{1}TwoDList(CellAt(cells, {2}), _{0});\n";
  static constexpr std::string_view MethodEnd = "}\n";

  // ---- row class ----------------------------------------------------------
  // {0}: the row class, {1}: its row base.
  static constexpr std::string_view ClassHeaderExtendsITableData =
      "class {0} : public {1} {{\n"
      " public:\n"
      "  using RowBase = {1};\n"
      "  using {1}::{1};\n"
      "\n"
      "  void Initialize() override {{ {1}::Initialize(); }\n"
      "};\n"
      "ZCLASS({0}, {1})\n";

  // ---- key constants ------------------------------------------------------
  // {0}: the class.
  static constexpr std::string_view KeysClassHeader = "struct {0} {{\n";
  // {0}: the type, {1}: the name, {2}: the value.
  static constexpr std::string_view PublicConstTypeNameValue = "  static constexpr {0} {1} = {2};\n";
  static constexpr std::string_view ConstStringType = "const char*";

  // ---- access class -------------------------------------------------------
  // {0}: the table asset class, {1}: the row class, {2}: the access part class.
  static constexpr std::string_view TableAccess =
      "class {2} {{\n"
      " public:\n"
      "  static const {0}* Get{0}();\n"
      "  static const {0}::Rows* {0}Dictionary();\n"
      "  static const {0}::Rows* Get{0}Dictionary() {{ return {0}Dictionary(); }\n"
      "  static const {1}* Get{1}(const std::string& key);\n"
      "};\n";
  // {0}: the table asset class, {1}: the row class, {2}: the access part class.
  static constexpr std::string_view TableAccessDefinitions =
      "const {0}* {2}::Get{0}() {{ return TableView::Current().Get<{0}>(); }\n"
      "\n"
      "const {0}::Rows* {2}::{0}Dictionary() {{\n"
      "  const {0}* table = Get{0}();\n"
      "  return table == nullptr ? nullptr : &table->tableDatas();\n"
      "}\n"
      "\n"
      "const {1}* {2}::Get{1}(const std::string& key) {{\n"
      "  const {0}::Rows* rows = {0}Dictionary();\n"
      "  if (rows == nullptr) return nullptr;\n"
      "  auto it = rows->find(key);\n";
  static constexpr std::string_view TableAccessFoundOrNull =
      "  return it == rows->end() ? nullptr : &it->second;\n"
      "}\n";
  // {0}: the warning's text up to the key, as a literal.
  static constexpr std::string_view TableAccessFoundOrWarning =
      "  if (it != rows->end()) return &it->second;\n"
      "  platform::Debug::LogWarning({0} + key);\n"
      "  return nullptr;\n"
      "}\n";
  // {0}: the row class.
  static constexpr std::string_view TableAccessNotFindFormat = "Not Find {0} // KeyName : ";
  // {0}: the extension class, {1}: the access part it extends.
  static constexpr std::string_view TableAccessExtensions =
      "class {0} : public {1} {{\n"
      " public:\n"
      "};\n";
  // {0}: the access class, {1}: its bases, one "public X" per line after the first.
  static constexpr std::string_view TableAccessClass = "class {0} : {1} {{}};\n";

  // ---- popups -------------------------------------------------------------
  // {0}: the popup, {1}: its template path as a literal.
  static constexpr std::string_view PopupParamFormat =
      "class {0}Param : public UIBasePopupParam<{0}Param> {{\n"
      " public:\n"
      "  void Initialize() override {{\n"
      "    UIBasePopupParam::Initialize();\n"
      "    popupRoot = nullptr;  // the caller places it with SetPoupRoot\n"
      "    popupName = \"{0}\";\n"
      "    popupPath = {1};\n"
      "  }\n"
      "  void OnExit() override {{\n"
      "    UIBasePopupParam::OnExit();\n"
      "    Dispose(this);\n"
      "  }\n"
      "};\n";
  static constexpr std::string_view PopupModelFormat =
      "class {0}Model : public UIBasePopupModel {{\n"
      " public:\n"
      "  {0}Param* Param() const {{ return dynamic_cast<{0}Param*>(BaseParam); }\n"
      "};\n";
  static constexpr std::string_view PopupViewFormat =
      "class {0}View : public UIBasePopupView<{0}Model> {{\n"
      " public:\n"
      "  void OnEnter(const std::shared_ptr<{0}Model>& model) override {{\n"
      "    UIBasePopupView::OnEnter(model);\n"
      "    OnRefresh();\n"
      "  }\n"
      "  void OnRefresh() override {}\n"
      "};\n"
      "ZCLASS({0}View, UIBasePopupView<>)\n";
  static constexpr std::string_view PopupStateFormat =
      "class {0}State : public UIBasePopupState<{0}Model, {0}View> {{\n"
      " public:\n"
      "  void OnEnter() override {{ UIBasePopupState::OnEnter(); }\n"
      "  void OnExit() override {{ UIBasePopupState::OnExit(); }\n"
      "  void OnEvent(EventMessage& msg) override {{ UIBasePopupState::OnEvent(msg); }\n"
      "  // The parameters the opening message carried, else a new {0}Param.\n"
      "  void OnEnterModel() override {{\n"
      "    UIBasePopupState::OnEnterModel();\n"
      "    Model->OnEnter(ParamOrCreate<{0}Param>());\n"
      "  }\n"
      "};\n";

  // ---- user context -------------------------------------------------------
  static constexpr std::string_view ZindleUserContextClient =
      "class ZindleUserContextClient : public ZindleUserContext {\n"
      " public:\n"
      "  // The game's localisation table, handed out as an engine object though read-only, for example\n"
      "  // const_cast<TableLocalize*>(TableAccess::GetTableLocalize()).\n"
      "  platform::Object* TableLocalize() override { return nullptr; }\n"
      "  // The game's localiser, made on first use, for example:\n"
      "  //   if (!localize) localize = std::make_unique<ZindleUserLocalize>();\n"
      "  //   return localize.get();\n"
      "  ILocalize* Localize() override { return nullptr; }\n"
      "  void OnButtonSound(const std::string&) override {}\n"
      "};\n"
      "ZCLASS(ZindleUserContextClient, ZindleUserContext)\n";
};

}  // namespace Zindle
