/*
 * Turns tab-separated sheet text into a Worksheet and back, and loads a folder of such files as
 * one workbook. Parse walks the bytes once, growing the current row and decoding escapes, then
 * measures the used range and pads the rows. Format escapes the same four characters, so cells
 * holding them survive the round trip. ReadFolder sorts the files, parses each and carries a
 * running cell count along, so the workbook limit covers the sheets together. The first failure
 * ends the reading with an error and no partial result.
 */
#include "tables/importer/SheetText.h"

#include <algorithm>

#include "platform/core/File.h"

namespace Zindle::Table {

namespace fs = std::filesystem;

namespace {

// The length of the UTF-8 sequence at text[at] (a byte of 0x80 or more);
// 0 when it is not one: a stray or missing continuation byte, an overlong
// form, a surrogate or a code point past U+10FFFF.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // The leads 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 would pass
  // U+10FFFF, so they get length 0, as a stray continuation byte does.
  std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  // Tested before a continuation byte is read: a sequence cut off by the end of the text is
  // invalid, not an access past it.
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  const unsigned char second = byte(at + 1);
  // The second byte settles what the lead leaves open: E0 80 80 would be overlong, ED A0 80 is the
  // surrogate U+D800 and F4 90 80 80 is U+110000.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second > 0x8F)) {
    return 0;
  }
  return length;
}

}  // namespace

platform::Result<Worksheet> SheetText::Parse(std::string name, std::string_view text, const WorkbookLimits& limits) {
  Worksheet sheet;
  sheet.name = std::move(name);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
  int line = 1;
  // A row holds one cell from the start, so row.back() is valid at each character and an empty
  // line still becomes a row.
  std::vector<std::string> row(1);
  // Counts the cell already open. Each tab or line break opens one more, so "a", tab, "b", line
  // break, "c" comes to 3.
  std::size_t cells = 1;
  const auto where = [&] {
    return sheet.name + SheetText::kExtension.data() + ": line " + std::to_string(line) + ", cell " +
           std::to_string(row.size());
  };
  const auto endRow = [&] {
    sheet.rows.push_back(std::move(row));
    // The move leaves the row in an unspecified state, so it is assigned afresh with the one empty
    // cell the loop relies on.
    row.assign(1, std::string());
    ++line;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\t' || c == '\n') {
      // Held before the cell is made: a file of tabs may not take the memory.
      const auto atLine = [&] { return sheet.name + SheetText::kExtension.data() + ": line " + std::to_string(line); };
      if (c == '\t' && row.size() >= static_cast<std::size_t>(kMaxColumns))
        return platform::Error{atLine() + " has more than the " + std::to_string(kMaxColumns) +
                               " cells a row may have"};
      if (c == '\n' && sheet.rows.size() + 1 >= static_cast<std::size_t>(kMaxRows))
        return platform::Error{atLine() + " is past the " + std::to_string(kMaxRows) + " rows a sheet may have"};
      if (++cells > limits.maxSheetCells) {
        return platform::Error{atLine() + " is past the " + std::to_string(limits.maxSheetCells) +
                               " cells a sheet may have"};
      }
      if (c == '\t')
        row.emplace_back();
      else
        endRow();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // A CRLF line end: the break is the "\n".
    } else if (c == '\\') {
      // A backslash at the very end is given '\0' as its next character, which is no known escape
      // and so ends in the error below.
      const char next = i + 1 < text.size() ? text[i + 1] : '\0';
      const char* decoded = next == '\\'  ? "\\"
                            : next == 't' ? "\t"
                            : next == 'n' ? "\n"
                            : next == 'r' ? "\r"
                                          : nullptr;
      if (decoded == nullptr) return platform::Error{where() + ": unknown escape after a backslash"};
      row.back() += decoded;
      ++i;
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      const std::size_t length = Utf8Length(text, i);
      if (length == 0) return platform::Error{where() + ": the text is not UTF-8"};
      row.back().append(text.substr(i, length));
      // The loop's own ++i steps over the last byte: a 3-byte character at index 10 moves i to 12
      // here and to 13 for the next round.
      i += length - 1;
    } else {
      row.back() += c;
    }
  }
  // After a final line break the open row is a single empty cell and is not a row of the sheet, so
  // "a" gives one row with or without the break.
  if (row.size() > 1 || !row.back().empty()) sheet.rows.push_back(std::move(row));  // no final line end
  // The used range, before Normalize pads every row to its width.
  std::size_t usedRows = 0, usedColumns = 0;
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    // Scans from the right end only down to the widest column found so far, since a cell left of
    // that cannot widen the range.
    for (std::size_t c = sheet.rows[r].size(); c > usedColumns; --c) {
      if (!sheet.rows[r][c - 1].empty()) {
        usedColumns = c;
        break;
      }
    }
    for (const std::string& cell : sheet.rows[r]) {
      if (!cell.empty()) {
        usedRows = r + 1;
        break;
      }
    }
  }
  // Padding is what makes a sparse sheet large: 1,000 rows with one cell in column 500 become
  // 500,000 cells. The held count is 0 because only this sheet is known here; ReadFolder repeats
  // the check with the sheets before it.
  if (std::string problem = UsedRangeProblem(usedRows, usedColumns, 0, limits); !problem.empty())
    return platform::Error{sheet.name + SheetText::kExtension.data() + ": " + problem};
  sheet.Normalize();
  return sheet;
}

std::string SheetText::Format(const Worksheet& sheet) {
  std::string out;
  for (const std::vector<std::string>& row : sheet.rows) {
    // Only trailing empty cells are dropped, as inner ones keep the columns in place: "a", "",
    // "b", "" is written as a, two tabs and b.
    std::size_t used = row.size();
    while (used > 0 && row[used - 1].empty()) --used;
    for (std::size_t c = 0; c < used; ++c) {
      if (c > 0) out += '\t';
      for (char ch : row[c]) {
        switch (ch) {
          case '\\': out += "\\\\"; break;
          case '\t': out += "\\t"; break;
          case '\n': out += "\\n"; break;
          case '\r': out += "\\r"; break;
          default: out += ch;
        }
      }
    }
    // An empty row still gets its line break, so the rows after it keep their numbers.
    out += '\n';
  }
  return out;
}

platform::Result<Workbook> SheetText::ReadFolder(const fs::path& folder, const WorkbookLimits& limits) {
  std::vector<fs::path> files;
  std::error_code ec;
  // The increment takes the error code too, so a listing that breaks off midway ends the loop and
  // is reported below instead of throwing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == kExtension) files.push_back(it->path());
  }
  if (ec) return platform::Error{"cannot list the sheets of " + folder.string() + ": " + ec.message()};
  // The order of a directory listing is unspecified; sorting makes the sheet order repeatable.
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.stem().string() < b.stem().string(); });
  Workbook book;
  std::size_t heldCells = 0;
  for (const fs::path& file : files) {
    const std::uintmax_t size = fs::file_size(file, ec);
    // Tested before the read, so an oversized file is not loaded. When the size cannot be had, the
    // read that follows decides.
    if (!ec && size > limits.maxPartBytes) {
      return platform::Error{file.string() + ": " + std::to_string(size) + " bytes, more than the " +
                             std::to_string(limits.maxPartBytes) + " a sheet file may have"};
    }
    platform::Result<std::string> text = platform::File::ReadAllText(file);
    if (!text) return platform::Error{file.string() + ": " + text.message()};
    platform::Result<Worksheet> sheet = Parse(file.stem().string(), *text, limits);
    if (!sheet) return platform::Error{folder.string() + "/" + sheet.message()};
    const std::size_t cells =
        static_cast<std::size_t>(sheet->rowCount()) * static_cast<std::size_t>(sheet->columnCount());
    // Parse checked this sheet alone; here the sheets before it count as well. heldCells grows
    // only after the check, because UsedRangeProblem adds the new sheet itself.
    if (std::string problem = UsedRangeProblem(static_cast<std::size_t>(sheet->rowCount()),
                                               static_cast<std::size_t>(sheet->columnCount()), heldCells, limits);
        !problem.empty()) {
      return platform::Error{file.string() + ": " + problem};
    }
    heldCells += cells;
    book.sheets.push_back(std::move(*sheet));
  }
  return book;
}

}  // namespace Zindle::Table
