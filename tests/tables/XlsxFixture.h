/*
 * Turns plain C++ rows of cells into a complete .xlsx archive, so that a test can state a sheet's
 * stored form cell by cell. The small helper functions build XCell values, and WriteXlsx turns
 * each sheet into an XML part, collecting shared strings as it meets them. The shared string part
 * is therefore built after the last sheet. The finished parts stay in memory until libzip reads
 * them while closing the archive.
 */
#pragma once
// Writes small .xlsx workbooks for the tests with libzip: text cells as
// shared strings unless asked otherwise, numbers with an optional style,
// booleans and ISO 8601 dates (t="d"), in the 1900 date system or the 1904
// one. Styles: 0 General, 1 "0.00", 2 the custom "0.0", 3 a date format.
#include <zip.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace test {

// The kind decides which XML WriteXlsx writes for the text. Style matters for Number, Date and
// Empty cells and is ignored for the others. Number, Bool, Error and Date text goes into the XML
// unescaped, so it must not contain markup characters, while the other text kinds are escaped.
struct XCell {
  enum Kind { Shared, Inline, Formula, Number, Bool, Error, Date, Empty };
  Kind kind = Shared;
  std::string text;
  int style = 0;

  XCell(const char* s) : text(s) {}  // implicit, so that rows read as plain strings
  XCell(std::string s) : text(std::move(s)) {}
  XCell(Kind k, std::string t, int s = 0) : kind(k), text(std::move(t)), style(s) {}
};
inline XCell Num(const char* value, int style = 0) { return XCell(XCell::Number, value, style); }
// The default is the date style, unlike Num, which defaults to General.
inline XCell IsoDate(const char* value, int style = 3) { return XCell(XCell::Date, value, style); }
inline XCell Bool(bool value) { return XCell(XCell::Bool, value ? "1" : "0"); }
inline XCell InlineText(const char* text) { return XCell(XCell::Inline, text); }
inline XCell FormulaText(const char* text) { return XCell(XCell::Formula, text); }
inline XCell Styled() { return XCell(XCell::Empty, "", 1); }  // an empty cell with a style

// Position gives the address: rows[1][2] is cell C2. Rows may differ in length, and an empty row
// still takes up its row number.
struct XSheet {
  std::string name;
  std::vector<std::vector<XCell>> rows;
};

// Serves both element text and the sheet name attribute, which is why the double quote is escaped
// as well.
inline std::string XmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // An XML parser turns a raw carriage return into a line feed, so the character would be lost
      // without this escape.
      case '\r': out += "_x000D_"; break;  // as the spreadsheet writes it
      default: out += c;
    }
  }
  return out;
}

inline std::string TextElement(const std::string& text) {
  // Without xml:space a reader may drop blanks at the ends, and " inline " would lose its own.
  return "<t xml:space=\"preserve\">" + XmlEscape(text) + "</t>";
}

// Columns count from 1; 0 gives an empty string.
inline std::string ColumnLetters(int column) {
  std::string letters;
  // There is no zero digit, hence the c - 1 in both places. For 28: 27 % 26 is 1, "B", then 27 /
  // 26 leaves 1, which gives "A" in front, so "AB". For 26: 25 gives "Z" and 25 / 26 ends the
  // loop.
  for (int c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters;
}

// Returns false when the archive could not be written.
inline bool WriteXlsx(const std::filesystem::path& file, const std::vector<XSheet>& sheets, bool date1904 = false) {
  // A deque keeps its elements in place when more are pushed, so the pointers in entries stay
  // valid. In a vector, growth would leave them dangling.
  std::deque<std::string> parts;  // kept alive until zip_close
  std::vector<std::pair<std::string, const std::string*>> entries;
  auto add = [&](std::string name, std::string data) {
    parts.push_back(std::move(data));
    entries.emplace_back(std::move(name), &parts.back());
  };

  std::vector<std::string> shared;
  std::map<std::string, int> sharedIndex;
  // Gives a text's index in the shared string part, adding it on first use. Repeats share an
  // index: "a", "b", "a" give 0, 1, 0.
  auto sharedId = [&](const std::string& text) {
    auto [it, added] = sharedIndex.try_emplace(text, static_cast<int>(shared.size()));
    if (added) shared.push_back(text);
    return it->second;
  };

  std::string types =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/xl/workbook.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
  // The schema wants workbookPr before sheets, so the date system is written here and not at the
  // end.
  std::string book =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
      std::string(date1904 ? "<workbookPr date1904=\"1\"/>" : "") + "<sheets>";
  std::string bookRels =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  const std::string relType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

  for (std::size_t i = 0; i < sheets.size(); ++i) {
    // One number ties a sheet's pieces together: the first sheet is sheetId 1, points to rId1, and
    // that leads to worksheets/sheet1.xml.
    const std::string n = std::to_string(i + 1);
    book += "<sheet name=\"" + XmlEscape(sheets[i].name) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    bookRels += "<Relationship Id=\"rId" + n + "\" Type=\"" + relType + "worksheet\" Target=\"worksheets/sheet" + n +
                ".xml\"/>";
    types += "<Override PartName=\"/xl/worksheets/sheet" + n +
             ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (std::size_t r = 0; r < sheets[i].rows.size(); ++r) {
      const std::string rowNumber = std::to_string(r + 1);
      xml += "<row r=\"" + rowNumber + "\">";
      for (std::size_t c = 0; c < sheets[i].rows[r].size(); ++c) {
        const XCell& cell = sheets[i].rows[r][c];
        const std::string ref = ColumnLetters(static_cast<int>(c) + 1) + rowNumber;
        // A cell without a style attribute uses style 0, so nothing needs writing for it.
        const std::string style = cell.style ? " s=\"" + std::to_string(cell.style) + "\"" : "";
        switch (cell.kind) {
          case XCell::Shared:
            // The continue belongs to the loop over cells, not to the switch. The column still
            // counts on, so later cells keep their addresses and a gap is left here.
            if (cell.text.empty()) continue;  // the spreadsheet writes no element
            xml += "<c r=\"" + ref + "\" t=\"s\"><v>" + std::to_string(sharedId(cell.text)) + "</v></c>";
            break;
          case XCell::Inline:
            xml += "<c r=\"" + ref + "\" t=\"inlineStr\"><is>" + TextElement(cell.text) + "</is></c>";
            break;
          case XCell::Formula:
            // The formula is a fixed one, and the text is its stored result. A reader that
            // evaluated the formula would get "X" instead of the text.
            xml += "<c r=\"" + ref + "\" t=\"str\"><f>UPPER(\"x\")</f><v>" + XmlEscape(cell.text) + "</v></c>";
            break;
          case XCell::Number: xml += "<c r=\"" + ref + "\"" + style + "><v>" + cell.text + "</v></c>"; break;
          case XCell::Bool: xml += "<c r=\"" + ref + "\" t=\"b\"><v>" + cell.text + "</v></c>"; break;
          case XCell::Error: xml += "<c r=\"" + ref + "\" t=\"e\"><v>" + cell.text + "</v></c>"; break;
          case XCell::Date: xml += "<c r=\"" + ref + "\"" + style + " t=\"d\"><v>" + cell.text + "</v></c>"; break;
          case XCell::Empty: xml += "<c r=\"" + ref + "\"" + style + "/>"; break;
        }
      }
      xml += "</row>";
    }
    xml += "</sheetData></worksheet>";
    add("xl/worksheets/sheet" + n + ".xml", std::move(xml));
  }
  book += "</sheets></workbook>";
  // The letters in rIdS and rIdT keep these ids apart from the numbered ones of the sheets.
  bookRels += "<Relationship Id=\"rIdS\" Type=\"" + relType + "sharedStrings\" Target=\"sharedStrings.xml\"/>";
  // This target is absolute, while the others in this part are relative to xl/, so a reader has to
  // resolve both forms.
  bookRels += "<Relationship Id=\"rIdT\" Type=\"" + relType + "styles\" Target=\"/xl/styles.xml\"/>";
  bookRels += "</Relationships>";
  types += "</Types>";

  std::string strings =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
  // The order must stay that of shared, since the cells already refer to these positions.
  for (std::size_t i = 0; i < shared.size(); ++i) {
    // Every other string as two rich-text runs, as the spreadsheet writes mixed formatting.
    if (i % 2 == 1 && shared[i].size() > 1) {
      const std::size_t half = shared[i].size() / 2;
      // The rPh element is a phonetic hint and not part of the text; a reader that gathers every t
      // element would add its "x".
      strings += "<si><r><rPr><b/></rPr>" + TextElement(shared[i].substr(0, half)) + "</r><r>" +
                 TextElement(shared[i].substr(half)) + "</r><rPh sb=\"0\" eb=\"1\"><t>x</t></rPh></si>";
    } else {
      strings += "<si>" + TextElement(shared[i]) + "</si>";
    }
  }
  strings += "</sst>";
  // A cell's style number is the position of an xf in cellXfs. Number formats 0, 2 and 14 are
  // built in, while custom ones start at 164 and need a numFmt entry. A further style has to be
  // added at the end, with the count raised, or the existing numbers shift.
  std::string styles =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
      "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"0.0\"/></numFmts>"
      "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"2\"/><xf numFmtId=\"164\"/><xf "
      "numFmtId=\"14\"/></cellXfs>"
      "</styleSheet>";

  add("[Content_Types].xml", std::move(types));
  add("_rels/.rels",
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"" +
          relType +
          "officeDocument\" Target=\"xl/workbook.xml\"/>"
          "</Relationships>");
  add("xl/workbook.xml", std::move(book));
  add("xl/_rels/workbook.xml.rels", std::move(bookRels));
  add("xl/sharedStrings.xml", std::move(strings));
  add("xl/styles.xml", std::move(styles));

  int error = 0;
  // ZIP_TRUNCATE drops what an existing file held, so a test may write the same path repeatedly.
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (zip == nullptr) return false;
  for (const auto& [name, data] : entries) {
    // The last argument 0 leaves the buffer with the caller: libzip neither copies nor frees it.
    zip_source_t* source = zip_source_buffer(zip, data->data(), data->size(), 0);
    if (source == nullptr || zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      // libzip takes over the source only when adding it succeeds, so after a failure it is still
      // ours to free. zip_discard then drops the archive without writing it.
      if (source) zip_source_free(source);
      zip_discard(zip);
      return false;
    }
  }
  // Closing is what reads the buffers and writes the file, so a disk error shows up here and not
  // in the loop.
  return zip_close(zip) == 0;
}

}  // namespace test
