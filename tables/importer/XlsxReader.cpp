/*
 * Opens an .xlsx file as a zip archive, follows its relationship parts from the package root to
 * the workbook and on to each sheet, and turns every cell into the text it shows. XlsxReader::Read
 * opens the archive and hands it to ReadBook, which loads the shared strings and the styles before
 * any sheet, because cells refer to both by index. ReadWorksheet first gathers the non-empty cells
 * sparsely, then checks the used range against the limits, and only then builds the grid. The
 * first failure ends the whole read, with no partial workbook returned.
 */
#include "tables/importer/XlsxReader.h"

#include <zip.h>

#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/NumberFormat.h"
#include "platform/core/NumberParse.h"

namespace Zindle::Table {
namespace {

using platform::Error;
using platform::Result;

// Owns one open libzip handle for the length of a read. The constructor is private, so an instance
// comes only from Open and its handle is never null. Copying is deleted because two owners would
// each discard the same handle.
class ZipArchive {
 public:
  static Result<std::unique_ptr<ZipArchive>> Open(const std::filesystem::path& file, std::size_t maxPartBytes) {
    int code = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (zip == nullptr) {
      zip_error_t error;
      zip_error_init_with_code(&error, code);
      // The text belongs to `error`, so it is copied into a string before zip_error_fini releases
      // it.
      std::string message = zip_error_strerror(&error);
      zip_error_fini(&error);
      return Error{file.string() + ": " + message};
    }
    return std::unique_ptr<ZipArchive>(new ZipArchive(zip, maxPartBytes));
  }
  // Closes the archive without writing anything back; the read only ever looks at it.
  ~ZipArchive() { zip_discard(zip_); }
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  bool Has(const std::string& name) const { return zip_name_locate(zip_, name.c_str(), 0) >= 0; }

  Result<std::string> Read(const std::string& name) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip fills only the fields it flags in `valid`, so a size without its flag counts as no
    // part at all.
    if (zip_stat(zip_, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
      return Error{"no part " + name};
    }
    // The size is the archive's own claim: held to the cap before it is allocated.
    if (stat.size > maxPartBytes_) {
      return Error{name + " declares " + std::to_string(stat.size) + " bytes, more than the " +
                   std::to_string(maxPartBytes_) + " a part may have"};
    }
    zip_file_t* part = zip_fopen(zip_, name.c_str(), 0);
    if (part == nullptr) return Error{"cannot open the part " + name};
    std::string data(static_cast<std::size_t>(stat.size), '\0');
    // An empty part skips the read, having nothing to fetch. Otherwise the byte count must equal
    // the declared size: a part that ends early, or the -1 of a failed read, is an error and not a
    // text padded with zero bytes.
    zip_int64_t got = data.empty() ? 0 : zip_fread(part, data.data(), data.size());
    zip_fclose(part);
    if (got != static_cast<zip_int64_t>(data.size())) return Error{"cannot read the part " + name};
    return data;
  }

 private:
  ZipArchive(zip_t* zip, std::size_t maxPartBytes) : zip_(zip), maxPartBytes_(maxPartBytes) {}
  zip_t* zip_;
  std::size_t maxPartBytes_;
};

// The name without its namespace prefix: "x:row" and "row" both give "row". Files may bind the
// same namespace to any prefix or to none, so elements are matched by this part alone. The view
// points into `name`, which must outlive it.
std::string_view LocalName(const char* name) {
  std::string_view n(name);
  const std::size_t colon = n.find(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// The first child element of that local name, or a null node. pugixml lets a null node be asked
// for children, text and attributes and answers with empty ones, so callers chain calls without
// checking each step.
pugi::xml_node Child(pugi::xml_node node, std::string_view local) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element && LocalName(child.name()) == local) return child;
  }
  return {};
}

// Calls `f` for each matching child element in document order. There is no way to break off early,
// so a callback that has failed must return at once on the later calls.
template <class F>
void ForChildren(pugi::xml_node node, std::string_view local, F&& f) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element && LocalName(child.name()) == local) f(child);
  }
}

// The document comes back by pointer and must stay alive while its nodes are used, since a pugixml
// node is only a handle into it. The part's bytes may go: load_buffer parses its own copy.
Result<std::unique_ptr<pugi::xml_document>> ParseXml(const ZipArchive& zip, const std::string& part) {
  Result<std::string> data = zip.Read(part);
  if (!data) return data.error();
  auto doc = std::make_unique<pugi::xml_document>();
  // Keeps a cell text that is only spaces (<t xml:space="preserve"> </t>).
  pugi::xml_parse_result parsed =
      doc->load_buffer(data->data(), data->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) return Error{part + ": " + parsed.description()};
  return doc;
}

// The folder part of a part name, with its slash: "xl/" for "xl/workbook.xml".
std::string Folder(const std::string& part) {
  const std::size_t slash = part.rfind('/');
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A relationship target resolved against the folder of its source part.
std::string Resolve(const std::string& sourceFolder, std::string_view target) {
  // A leading slash means the target counts from the archive root and the source folder is
  // ignored. With the folder "xl/", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", and
  // "/xl/styles.xml" gives "xl/styles.xml".
  std::string joined = target.starts_with('/') ? std::string(target.substr(1)) : sourceFolder + std::string(target);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= joined.size()) {
    std::size_t slash = joined.find('/', start);
    if (slash == std::string::npos) slash = joined.size();
    std::string piece = joined.substr(start, slash - start);
    if (piece == "..") {
      // A ".." at the root is dropped, so a target cannot climb above the archive.
      if (!parts.empty()) parts.pop_back();
    } else if (!piece.empty() && piece != ".") {
      parts.push_back(std::move(piece));
    }
    // After the last piece `slash` is the full length, which puts `start` one past it and ends the
    // loop.
    start = slash + 1;
  }
  std::string out;
  for (const std::string& piece : parts) out += (out.empty() ? "" : "/") + piece;
  return out;
}

struct Relationship {
  std::string type;  // the last segment of the type URI: "worksheet", "sharedStrings"
  // A full part name, already resolved, so it goes to ZipArchive::Read as it stands.
  std::string target;
};

// The relationships of one part, keyed by their Id. A part without a relationship file has none,
// which is no error; an empty `part` stands for the package itself.
Result<std::unordered_map<std::string, Relationship>> ReadRelationships(const ZipArchive& zip,
                                                                        const std::string& part) {
  std::unordered_map<std::string, Relationship> out;
  // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and the empty name gives "_rels/.rels",
  // the package's own relationships.
  const std::string relsPart = Folder(part) + "_rels/" + part.substr(Folder(part).size()) + ".rels";
  if (!zip.Has(relsPart)) return out;
  auto doc = ParseXml(zip, relsPart);
  if (!doc) return doc.error();
  ForChildren(Child(**doc, "Relationships"), "Relationship", [&](pugi::xml_node rel) {
    // An external target is not a part of the archive, so it must not be resolved as one. A sheet
    // that points to such a target is later reported as having no part.
    if (std::string_view(rel.attribute("TargetMode").value()) == "External") return;
    std::string_view type = rel.attribute("Type").value();
    const std::size_t slash = type.rfind('/');
    out[rel.attribute("Id").value()] =
        Relationship{std::string(slash == std::string_view::npos ? type : type.substr(slash + 1)),
                     Resolve(Folder(part), rel.attribute("Target").value())};
  });
  return out;
}

// Writes one to three bytes, enough for every code up to 0xFFFF, the most that the four hex digits
// of an escape can spell. 0xE9 becomes the bytes 0xC3 0xA9.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Spreadsheet strings spell characters XML cannot hold as "_xHHHH_".
std::string DecodeEscapes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The escape is seven characters, and the length test comes before any of them is looked at.
    // Decoded output is not scanned again: "_x005F_x000D_" gives "_" from its first seven
    // characters, then copies "x000D_", so the text shown is the literal "_x000D_".
    if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_' &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 3])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 4])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 5]))) {
      AppendUtf8(out, static_cast<unsigned>(std::stoul(std::string(text.substr(i + 2, 4)), nullptr, 16)));
      i += 6;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The text of a string item: its <t>, or the <t> of each rich-text run
// (phonetic runs left out).
std::string StringItemText(pugi::xml_node item) {
  std::string out;
  for (pugi::xml_node child : item.children()) {
    std::string_view local = LocalName(child.name());
    if (local == "t") {
      out += child.text().get();
    } else if (local == "r") {
      ForChildren(child, "t", [&](pugi::xml_node t) { out += t.text().get(); });
    }
  }
  return DecodeEscapes(out);
}

// What a cell's style index needs to become a format code: the index picks an entry of
// cellFormats, and that id is looked up in codes, then in BuiltinFormat.
struct Styles {
  std::vector<int> cellFormats;                // cellXfs: numFmtId per style index
  std::unordered_map<int, std::string> codes;  // custom number formats
};

// The codes of the built-in number formats, which a file names by id without spelling them out. A
// null result makes ShownNumber fall back to the General form.
const char* BuiltinFormat(int id) {
  switch (id) {
    case 1: return "0";
    case 2: return "0.00";
    case 3: return "#,##0";
    case 4: return "#,##0.00";
    case 9: return "0%";
    case 10: return "0.00%";
    case 11: return "0.00E+00";
    case 37: return "#,##0 ;(#,##0)";
    case 38: return "#,##0 ;[Red](#,##0)";
    case 39: return "#,##0.00;(#,##0.00)";
    case 40: return "#,##0.00;[Red](#,##0.00)";
    case 48: return "##0.0E+0";
    default: return nullptr;  // General, text, fractions, dates and times
  }
}

// Up to 15 significant digits, like the spreadsheet's General format.
std::string GeneralText(double value) {
  if (!std::isfinite(value)) return platform::ToString(value);
  // Whole numbers print as integers, so 120000 has no exponent and -0.0 shows as "0". The bound
  // also keeps the cast within long long; from 1e15 on, "%.15g" takes over and gives "1E+15".
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    return platform::ToString(static_cast<long long>(value));
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text = buffer;
  const std::size_t e = text.find('e');
  if (e != std::string::npos) {
    text[e] = 'E';
    // Two exponent digits at least, as the spreadsheet shows them ("1.5E-07").
    const std::size_t digits = e + 2;
    if (text.size() - digits < 2) text.insert(digits, "0");
  }
  return text;
}

// A number format without the parts the invariant formatter cannot show:
// none for dates, times and fractions.
std::optional<std::string> NumberPattern(std::string_view code) {
  std::string out;
  bool quoted = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    // Quoted and backslashed text is copied with its marks and never tested for date letters, so
    // the "d" in 0" days" does not turn the code into a date format.
    if (quoted) {
      out += c;
      if (c == '"') quoted = false;
    } else if (c == '"') {
      quoted = true;
      out += c;
    } else if (c == '\\' && i + 1 < code.size()) {
      out += code.substr(i, 2);
      ++i;
    } else if (c == '[') {
      // Skipping the bracket does not hide an elapsed time: "[h]:mm" still meets its "m" and gives
      // none. "[Red]0.00" becomes "0.00", and a bracket that never closes gives none.
      const std::size_t close = code.find(']', i);
      if (close == std::string_view::npos) return std::nullopt;
      i = close;  // colours, conditions and locales
    } else if (c == '_' && i + 1 < code.size()) {
      out += ' ';  // a space as wide as the next character
      ++i;
    } else if (c == '*' && i + 1 < code.size()) {
      ++i;  // a fill character
    } else if (std::string_view("yYmMdDhHsS?/@").find(c) != std::string_view::npos) {
      return std::nullopt;
    } else {
      out += c;
    }
  }
  if (out.empty() || out == "General") return std::nullopt;
  return out;
}

// Picks the custom code for the style's id first, then the built-in one. With s="2", the third xf
// applies; if its numFmtId is 10, the pattern is "0.00%". A style index out of range, an unknown
// id, a pattern that cannot be shown or a formatter that refuses it all end in GeneralText.
std::string ShownNumber(double value, int style, const Styles& styles) {
  std::string code;
  if (style >= 0 && static_cast<std::size_t>(style) < styles.cellFormats.size()) {
    const int id = styles.cellFormats[static_cast<std::size_t>(style)];
    if (auto custom = styles.codes.find(id); custom != styles.codes.end()) {
      code = custom->second;
    } else if (const char* builtin = BuiltinFormat(id)) {
      code = builtin;
    }
  }
  if (std::optional<std::string> pattern = NumberPattern(code)) {
    if (auto shown = platform::ToString(value, *pattern)) return *shown;
  }
  return GeneralText(value);
}

// A value that does not parse as a number is shown as written and is not an error.
std::string NumberText(std::string_view raw, int style, const Styles& styles) {
  std::optional<double> value = platform::ParseDouble(raw);
  if (!value) return std::string(raw);
  return ShownNumber(*value, style, styles);
}

// Days from 1970-01-01 to a day of the proleptic Gregorian calendar.
long long DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so a leap day falls at the end of its year and January and
  // February belong to the year before. For 1970-01-01 that is day 306 of year 1969, and the sum
  // comes to 0.
  year -= month <= 2;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long yearOfEra = year - era * 400;
  // The 153/5 term adds up the uneven month lengths from March: 0 for March, 31 for April, 61 for
  // May.
  const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// Reads exactly `width` digits at text[at].
bool Digits(std::string_view text, std::size_t at, std::size_t width, int& out) {
  if (at + width > text.size()) return false;
  out = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

// "hh:mm[:ss[.fff]]" as a fraction of a day.
std::optional<double> TimeOfDay(std::string_view text) {
  int hour = 0, minute = 0, second = 0;
  // The length test stands before text[2], so a short text is refused without being read past its
  // end. "06:00" passes and gives 0.25.
  if (!Digits(text, 0, 2, hour) || text.size() < 5 || text[2] != ':' || !Digits(text, 3, 2, minute))
    return std::nullopt;
  std::size_t at = 5;
  double fraction = 0;
  if (at < text.size() && text[at] == ':') {
    if (!Digits(text, at + 1, 2, second)) return std::nullopt;
    // Moves past ":ss", to a fraction, a "Z" or the end. Anything else left over makes the time
    // invalid.
    at += 3;
    if (at < text.size() && text[at] == '.') {
      double unit = 0.1;
      std::size_t digits = 0;
      for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, ++digits, unit /= 10) {
        fraction += (text[at] - '0') * unit;
      }
      if (digits == 0) return std::nullopt;
    }
  }
  if (at < text.size() && text[at] == 'Z') ++at;  // no time zones in a sheet: the time as written
  if (at != text.size() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return (hour * 3600.0 + minute * 60.0 + second + fraction) / 86400.0;
}

// `month` must be 1 to 12, since it indexes the table; DateSerial checks that first. 1900 counts
// as a common year and 2000 as a leap year.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The serial number the spreadsheet keeps for an ISO 8601 date, date and
// time, or time of day: days from the workbook's epoch plus the time as a
// fraction. The 1900 system counts a 1900-02-29 that never was, so its days
// before 1900-03-01 are one less than the count from 1899-12-30; neither
// system holds a date before its first day.
std::optional<double> DateSerial(std::string_view text, bool date1904) {
  // A colon in third place marks a bare time, because a date has a digit of its year there.
  if (text.size() > 2 && text[2] == ':') return TimeOfDay(text);
  if (text.starts_with('T')) return TimeOfDay(text.substr(1));
  int year = 0, month = 0, day = 0;
  if (!Digits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, month) || text[7] != '-' ||
      !Digits(text, 8, 2, day) || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  double time = 0;
  if (text.size() > 10) {
    // Only a "T" may follow the ten characters of the date. "2024-01-01T12:00" gives 45292.5 in
    // the 1900 system, and a space in place of the "T" gives none.
    std::optional<double> t = text[10] == 'T' ? TimeOfDay(text.substr(11)) : std::nullopt;
    if (!t) return std::nullopt;
    time = *t;
  }
  const long long days = DaysFromCivil(year, month, day);
  long long epoch;  // the day before serial 1, or serial 0 in the 1904 system
  if (date1904) {
    epoch = DaysFromCivil(1904, 1, 1);
    if (days < epoch) return std::nullopt;
  } else {
    if (days < DaysFromCivil(1900, 1, 1)) return std::nullopt;
    // 1900-02-28 counts from 1899-12-31 and gives 59, while 1900-03-01 counts from 1899-12-30 and
    // gives 61. Serial 60, the day that never was, is skipped.
    epoch = days >= DaysFromCivil(1900, 3, 1) ? DaysFromCivil(1899, 12, 30) : DaysFromCivil(1899, 12, 31);
  }
  return static_cast<double>(days - epoch) + time;
}

// A workbook without a styles part gets empty tables, and its numbers then show in the General
// form.
Result<Styles> ReadStyles(const ZipArchive& zip, const std::string& part) {
  Styles styles;
  if (part.empty() || !zip.Has(part)) return styles;
  auto doc = ParseXml(zip, part);
  if (!doc) return doc.error();
  pugi::xml_node sheet = Child(**doc, "styleSheet");
  ForChildren(Child(sheet, "numFmts"), "numFmt", [&](pugi::xml_node format) {
    styles.codes[format.attribute("numFmtId").as_int()] = format.attribute("formatCode").value();
  });
  // Every xf is kept, in file order, because a cell's "s" is a position in this list. An xf
  // without numFmtId gets 0, which has no built-in code here and so shows as General.
  ForChildren(Child(sheet, "cellXfs"), "xf",
              [&](pugi::xml_node xf) { styles.cellFormats.push_back(xf.attribute("numFmtId").as_int()); });
  return styles;
}

// Keeps an entry for every item, empty ones too: cells name their string by position, and leaving
// one out would shift all that follow. Without the part the list is empty, and any cell that names
// a shared string fails.
Result<std::vector<std::string>> ReadSharedStrings(const ZipArchive& zip, const std::string& part) {
  std::vector<std::string> strings;
  if (part.empty() || !zip.Has(part)) return strings;
  auto doc = ParseXml(zip, part);
  if (!doc) return doc.error();
  ForChildren(Child(**doc, "sst"), "si", [&](pugi::xml_node item) { strings.push_back(StringItemText(item)); });
  return strings;
}

// `heldCells` is the total of the sheets read before this one, which the workbook-wide cap needs.
// Errors name the part; the caller adds the file.
Result<Worksheet> ReadWorksheet(const ZipArchive& zip, const std::string& part, std::string name,
                                const std::vector<std::string>& strings, const Styles& styles, bool date1904,
                                const WorkbookLimits& limits, std::size_t heldCells) {
  auto doc = ParseXml(zip, part);
  if (!doc) return doc.error();
  Worksheet sheet;
  sheet.name = std::move(name);
  // Sparse on purpose: a lone cell in the last row and column costs one entry here, while the grid
  // for it is refused by the range check before it is allocated. Both maps are ordered, so their
  // last keys give the used range.
  std::map<int, std::map<int, std::string>> cells;  // row, column, shown text
  int rowNumber = 0;
  std::size_t held = 0;  // cells with text
  // Set once by the first problem; ForChildren cannot be stopped, so both callbacks return early
  // while this is not empty and the first message survives.
  std::string failure;
  ForChildren(Child(Child(**doc, "worksheet"), "sheetData"), "row", [&](pugi::xml_node row) {
    if (!failure.empty()) return;
    // A row without a number follows the one before it: after row 5 comes 6, and the first is 1.
    rowNumber = row.attribute("r").as_int(rowNumber + 1);
    if (rowNumber < 1 || rowNumber > kMaxRows) {
      failure = "row " + std::string(row.attribute("r").value()) + " is out of range";
      return;
    }
    int column = 0;
    ForChildren(row, "c", [&](pugi::xml_node cell) {
      if (!failure.empty()) return;
      int cellRow = rowNumber;
      // A cell's own reference sets its column and overrides the row's number; without one it
      // takes the next column. After "C4", an unmarked cell is column 4. ParseCellReference
      // accepts a bare "B" with row 0, hence the extra test.
      if (pugi::xml_attribute ref = cell.attribute("r")) {
        if (!ParseCellReference(ref.value(), cellRow, column) || cellRow < 1) {
          failure = "the cell reference \"" + std::string(ref.value()) + "\" is not one";
          return;
        }
      } else if (++column > kMaxColumns) {
        failure = "row " + std::to_string(rowNumber) + " has too many cells";
        return;
      }
      const std::string_view type = cell.attribute("t").value();
      const std::string value = Child(cell, "v").text().get();
      std::string text;
      if (type == "s") {
        // A missing or unreadable index becomes -1 and fails the range test, so it never passes
        // for string 0.
        const int index = Child(cell, "v").text().as_int(-1);
        if (index < 0 || static_cast<std::size_t>(index) >= strings.size()) {
          failure = CellAddress(cellRow, column) + " names shared string " + value + ", which does not exist";
          return;
        }
        text = strings[static_cast<std::size_t>(index)];
      } else if (type == "inlineStr") {
        text = StringItemText(Child(cell, "is"));
      } else if (type == "str") {
        text = DecodeEscapes(value);
      } else if (type == "b") {
        text = value.empty() ? "" : (value == "0" ? "FALSE" : "TRUE");
      } else if (type == "e") {
        text = value;
      } else if (type == "d" && !value.empty()) {
        // Shown as the serial number a date stored as a number would show.
        std::optional<double> serial = DateSerial(value, date1904);
        if (!serial) {
          failure = CellAddress(cellRow, column) + " holds the date \"" + value +
                    "\", which is not an ISO 8601 date, time or date and time from " +
                    (date1904 ? "1904-01-01" : "1900-01-01") + " on";
          return;
        }
        text = ShownNumber(*serial, cell.attribute("s").as_int(0), styles);
      } else if (type != "d" && !value.empty()) {
        text = NumberText(value, cell.attribute("s").as_int(0), styles);
      }
      // Empty cells, such as those that carry only a style, are not stored, so they cannot stretch
      // the used range.
      if (text.empty()) return;
      std::string& slot = cells[cellRow][column];
      // Only non-empty texts are stored, so an empty slot means a new address. A repeated address
      // replaces the earlier text and is not counted twice.
      if (slot.empty() && ++held > limits.maxSheetCells) {
        failure = "more than the " + std::to_string(limits.maxSheetCells) + " cells a sheet may have";
        return;
      }
      slot = std::move(text);
    });
  });
  if (!failure.empty()) return Error{part + ": " + failure};
  if (!cells.empty()) {
    int columns = 0;
    for (const auto& [r, row] : cells) columns = std::max(columns, row.rbegin()->first);
    // The range is held to the limits as a rectangle, not by filled cells: texts in A1 and C5
    // alone make 5 rows by 3 columns, 15 cells.
    const std::string problem = UsedRangeProblem(static_cast<std::size_t>(cells.rbegin()->first),
                                                 static_cast<std::size_t>(columns), heldCells, limits);
    if (!problem.empty()) return Error{part + ": the sheet \"" + sheet.name + "\": " + problem};
    sheet.rows.assign(static_cast<std::size_t>(cells.rbegin()->first),
                      std::vector<std::string>(static_cast<std::size_t>(columns)));
    for (auto& [r, row] : cells) {
      for (auto& [c, text] : row) {
        sheet.rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = std::move(text);
      }
    }
  }
  return sheet;
}

Result<Workbook> ReadBook(const ZipArchive& zip, const WorkbookLimits& limits) {
  // The usual place of the workbook part, used when the package names none through an
  // officeDocument relationship.
  std::string bookPart = "xl/workbook.xml";
  auto packageRels = ReadRelationships(zip, "");
  if (!packageRels) return packageRels.error();
  for (const auto& [id, rel] : *packageRels) {
    if (rel.type == "officeDocument") bookPart = rel.target;
  }
  auto bookRels = ReadRelationships(zip, bookPart);
  if (!bookRels) return bookRels.error();
  std::string stringsPart;
  std::string stylesPart;
  for (const auto& [id, rel] : *bookRels) {
    if (rel.type == "sharedStrings") stringsPart = rel.target;
    if (rel.type == "styles") stylesPart = rel.target;
  }
  auto strings = ReadSharedStrings(zip, stringsPart);
  if (!strings) return strings.error();
  auto styles = ReadStyles(zip, stylesPart);
  if (!styles) return styles.error();

  auto doc = ParseXml(zip, bookPart);
  if (!doc) return doc.error();
  Workbook book;
  std::size_t heldCells = 0;
  pugi::xml_node workbook = Child(**doc, "workbook");
  // Read before the sheets, because it decides the serial number of every ISO date in them.
  // Without the attribute the 1900 system holds.
  const bool date1904 = Child(workbook, "workbookPr").attribute("date1904").as_bool(false);
  pugi::xml_node sheets = Child(workbook, "sheets");
  for (pugi::xml_node entry : sheets.children()) {
    if (entry.type() != pugi::node_element || LocalName(entry.name()) != "sheet") continue;
    std::string id;
    for (pugi::xml_attribute attribute : entry.attributes()) {
      std::string_view name = attribute.name();
      // The relationship id is the prefixed attribute, "r:id" in most files. It is found by its
      // local name whatever the prefix, and the colon test passes over an attribute that is
      // plainly "id".
      if (name.find(':') != std::string_view::npos && LocalName(attribute.name()) == "id") id = attribute.value();
    }
    auto rel = bookRels->find(id);
    const std::string sheetName = entry.attribute("name").value();
    if (rel == bookRels->end()) return Error{bookPart + ": the sheet \"" + sheetName + "\" has no part"};
    if (rel->second.type != "worksheet") continue;  // chart and dialog sheets hold no cells
    auto sheet = ReadWorksheet(zip, rel->second.target, sheetName, *strings, *styles, date1904, limits, heldCells);
    if (!sheet) return sheet.error();
    // Counts the whole grid, empty cells included, in the same measure as the range check, so the
    // next sheet is weighed against all those before it.
    heldCells += static_cast<std::size_t>(sheet->rowCount()) * static_cast<std::size_t>(sheet->columnCount());
    book.sheets.push_back(std::move(*sheet));
  }
  return book;
}

}  // namespace

// The archive stays open until the return and is then closed by its owner; the workbook holds its
// own strings and needs nothing from it.
Result<Workbook> XlsxReader::Read(const std::filesystem::path& file, const WorkbookLimits& limits) {
  auto zip = ZipArchive::Open(file, limits.maxPartBytes);
  if (!zip) return zip.error();
  auto book = ReadBook(**zip, limits);
  // Errors from ReadBook know only the part, so the file is put in front here. Those from Open
  // already name it and pass through unchanged.
  if (!book) return Error{file.string() + ": " + book.message()};
  for (Worksheet& sheet : book->sheets) sheet.Normalize();
  return book;
}

}  // namespace Zindle::Table
