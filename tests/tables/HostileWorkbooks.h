#pragma once
// Small workbooks that declare sizes far beyond what they hold: a zip part
// claiming gigabytes, a cell at the last address a sheet can have, and a text
// sheet with a row of 100,000 cells above thousands of lines. Each would take
// gigabytes if the reader believed it.
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "XlsxFixture.h"
#include "platform/core/File.h"

namespace test {

// Puts `data` in place of the part `name` of an existing archive.
inline bool ReplacePart(const std::filesystem::path& file, const std::string& name, const std::string& data) {
  int error = 0;
  zip_t* zip = zip_open(file.c_str(), 0, &error);
  if (zip == nullptr) return false;
  zip_int64_t index = zip_name_locate(zip, name.c_str(), 0);
  zip_source_t* source = zip_source_buffer(zip, data.data(), data.size(), 0);
  if (index < 0 || source == nullptr || zip_file_replace(zip, static_cast<zip_uint64_t>(index), source, 0) < 0) {
    if (source) zip_source_free(source);
    zip_discard(zip);
    return false;
  }
  return zip_close(zip) == 0;
}

// Rewrites the uncompressed size that the central directory gives `name`.
inline bool ForgePartSize(const std::filesystem::path& file, const std::string& name, uint32_t size) {
  platform::Result<std::string> bytes = platform::File::ReadAllText(file);
  if (!bytes) return false;
  std::string& b = *bytes;
  const std::string signature("PK\x01\x02", 4);
  for (std::size_t at = b.find(signature); at != std::string::npos; at = b.find(signature, at + 4)) {
    if (at + 46 > b.size()) break;
    const std::size_t nameLength = static_cast<unsigned char>(b[at + 28]) | static_cast<unsigned char>(b[at + 29]) << 8;
    if (b.compare(at + 46, nameLength, name) != 0) continue;
    for (int i = 0; i < 4; ++i) b[at + 24 + i] = static_cast<char>(size >> (8 * i));
    return platform::File::WriteAllText(file, b).ok();
  }
  return false;
}

// A table sheet "Unit" whose part claims about 4 GB.
inline bool WriteForgedSizeWorkbook(const std::filesystem::path& file) {
  return WriteXlsx(file, {{"Unit", {{"DB_FIELD_NAMES", "name"}, {"DB_FIELD_TYPES", "string"}, {"1", "a"}}}}) &&
         ForgePartSize(file, "xl/worksheets/sheet1.xml", 0xFFFFFFF0u);
}

// A sheet with text in A1 and a number in XFD1048576, the last cell a sheet has.
inline bool WriteHugeDimensionWorkbook(const std::filesystem::path& file) {
  return WriteXlsx(file, {{"Unit", {{"DB_FIELD_NAMES"}}}}) &&
         ReplacePart(file, "xl/worksheets/sheet1.xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                     "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                     "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>DB_FIELD_NAMES</t></is></c></row>"
                     "<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>"
                     "</sheetData></worksheet>");
}

// A folder workbook whose sheet opens with a row of 100,000 cells, then
// 20,000 short lines.
inline bool WriteWideRowFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string text = "DB_FIELD_NAMES" + std::string(99999, '\t') + "x\n";
  for (int i = 0; i < 20000; ++i) text += "r\n";
  return platform::File::WriteAllText(folder / "Unit.tsv", text).ok();
}

}  // namespace test
