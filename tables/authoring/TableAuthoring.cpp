#include "tables/authoring/TableAuthoring.h"

#include <utility>

#include "platform/core/DateTime.h"
#include "tables/codegen/CodeGenWriter.h"
#include "tables/importer/DBExcelDataHelper.h"
#include "tables/importer/TableImporter.h"

namespace Zindle::Table {

TableAuthoring::TableAuthoring(DBOAuth& auth, TableManager& manager, Options options)
    : auth_(&auth), manager_(&manager), options_(std::move(options)) {}

platform::Result<void> TableAuthoring::StoreSignIn() {
  manager_->accessToken.value = auth_->AccessToken();
  manager_->refreshToken.value = auth_->RefreshToken();
  manager_->accessTokenTimeout = std::to_string(platform::ToUnixTimeMilliseconds(platform::SystemUtcNow()) / 1000);
  return manager_->SaveFile(options_.settingsFile);
}

platform::Result<void> TableAuthoring::SignIn(std::string code) {
  if (auto ok = auth_->SetAccessCode(std::move(code)); !ok) return ok;
  return StoreSignIn();
}

platform::Result<void> TableAuthoring::RestoreSignIn() {
  if (!DBOAuth::HasAuthenticated(manager_->accessToken.value)) {
    return platform::Error{"not signed in to the spreadsheet service yet"};
  }
  platform::Result<void> renewed = platform::Ok();
  auth_->Init(manager_->accessToken.value, manager_->refreshToken.value, manager_->accessTokenTimeout,
              [&](OAuth2Parameters&) { renewed = auth_->RefreshAccessToken(); });
  if (!renewed) return renewed;
  return StoreSignIn();
}

platform::Result<TableAuthoring::Outcome> TableAuthoring::Run() {
  if (!DBOAuth::HasAuthenticated(auth_->AccessToken())) {
    return platform::Error{"not signed in to the spreadsheet service"};
  }
  platform::Result<std::filesystem::path> book =
      auth_->service().FetchWorkbook(auth_->oauth2Params, manager_->spreadSheetName, options_.downloadFolder);
  if (!book) return book.error();

  DBExcelDataHelper helper(*book);
  if (!helper.IsOpen()) return platform::Error{helper.openError()};
  WorkbookTables tables = TableImporter::ReadWorkbook(helper);
  if (!tables.errors.empty()) return platform::Error{tables.errors.front()};
  Outcome outcome;
  for (const SerializeTableSchema& sheet : tables.table.sheets) outcome.sheetNames.push_back(sheet.sheetName);

  platform::Result<CodeGen::Files> files =
      CodeGen::CodeGenTables(tables.table.sheets, manager_->prefixName, options_.codeGen);
  if (!files) return files.error();
  platform::Result<std::vector<WrittenFile>> written = CodeGenWriter::Write(manager_->scriptFolder.path, *files);
  if (!written) return written.error();
  for (const WrittenFile& file : *written) {
    if (file.outcome == WriteOutcome::Written) outcome.lines.push_back("wrote " + file.fileName);
  }
  if (options_.reciever) options_.reciever->OnPostTableGenerateScript(outcome.sheetNames);

  TableImporter::Outcome imported = TableImporter::Run({*book}, {manager_->assetFolder.path, false});
  for (std::string& line : imported.lines) outcome.lines.push_back(std::move(line));
  if (!imported.ok) {
    for (const std::string& line : outcome.lines) {
      if (line.rfind("error: ", 0) == 0) return platform::Error{"the import failed: " + line.substr(7)};
    }
    return platform::Error{"the import failed"};
  }
  if (options_.reciever) {
    options_.reciever->OnPostTableGenerateAsset();
    options_.reciever->OnPostTableImport();
  }
  return outcome;
}

}  // namespace Zindle::Table
