#include "tables/importer/SheetText.h"

#include <algorithm>

#include "platform/core/File.h"

namespace Zindle::Table {

namespace fs = std::filesystem;

platform::Result<Worksheet> SheetText::Parse(std::string name, std::string_view text) {
  Worksheet sheet;
  sheet.name = std::move(name);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
  int line = 1;
  std::vector<std::string> row(1);
  const auto endRow = [&] {
    sheet.rows.push_back(std::move(row));
    row.assign(1, std::string());
    ++line;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\t') {
      row.emplace_back();
    } else if (c == '\n') {
      endRow();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // A CRLF line end: the break is the "\n".
    } else if (c == '\\') {
      const char next = i + 1 < text.size() ? text[i + 1] : '\0';
      const char* decoded = next == '\\'  ? "\\"
                            : next == 't' ? "\t"
                            : next == 'n' ? "\n"
                            : next == 'r' ? "\r"
                                          : nullptr;
      if (decoded == nullptr) {
        return platform::Error{sheet.name + SheetText::kExtension.data() + ": line " + std::to_string(line) +
                               ", cell " + std::to_string(row.size()) + ": unknown escape after a backslash"};
      }
      row.back() += decoded;
      ++i;
    } else {
      row.back() += c;
    }
  }
  if (row.size() > 1 || !row.back().empty()) sheet.rows.push_back(std::move(row));  // no final line end
  sheet.Normalize();
  return sheet;
}

std::string SheetText::Format(const Worksheet& sheet) {
  std::string out;
  for (const std::vector<std::string>& row : sheet.rows) {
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
    out += '\n';
  }
  return out;
}

platform::Result<Workbook> SheetText::ReadFolder(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == kExtension) files.push_back(it->path());
  }
  if (ec) return platform::Error{"cannot list the sheets of " + folder.string() + ": " + ec.message()};
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.stem().string() < b.stem().string(); });
  Workbook book;
  for (const fs::path& file : files) {
    platform::Result<std::string> text = platform::File::ReadAllText(file);
    if (!text) return platform::Error{file.string() + ": " + text.message()};
    platform::Result<Worksheet> sheet = Parse(file.stem().string(), *text);
    if (!sheet) return platform::Error{folder.string() + "/" + sheet.message()};
    book.sheets.push_back(std::move(*sheet));
  }
  return book;
}

}  // namespace Zindle::Table
