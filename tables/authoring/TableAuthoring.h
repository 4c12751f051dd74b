#pragma once
// The importer window's flow: sign in to the spreadsheet service (a first sign-in with the pasted code,
// or the stored one restored and renewed; the tokens kept sealed in the settings file), fetch the
// workbook, generate the table classes, import the table assets, and tell the project's receiver after
// each step. A failing step stops the flow; generation refusing the sheets writes nothing at all.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "tables/authoring/DBOAuth.h"
#include "tables/authoring/TableManager.h"
#include "tables/authoring/ZindleUserReciever.h"
#include "tables/codegen/CodeGen.h"

namespace Zindle::Table {

class TableAuthoring {
 public:
  struct Options {
    std::filesystem::path settingsFile;    // the TableManager file that keeps the sign-in
    std::filesystem::path downloadFolder;  // where fetched workbooks go
    CodeGenOptions codeGen;
    ZindleUserReciever* reciever = nullptr;  // not owned; none: no hooks
  };
  struct Outcome {
    std::vector<std::string> sheetNames;
    std::vector<std::string> lines;  // files written, assets written, importer warnings
  };

  // The manager names the spreadsheet, the script and asset folders and the prefix. Both must outlive this.
  TableAuthoring(DBOAuth& auth, TableManager& manager, Options options);

  platform::Result<void> SignIn(std::string code);
  // An error when nothing is stored or the renewal is refused.
  platform::Result<void> RestoreSignIn();
  platform::Result<Outcome> Run();

 private:
  platform::Result<void> StoreSignIn();

  DBOAuth* auth_;
  TableManager* manager_;
  Options options_;
};

}  // namespace Zindle::Table
