#pragma once
// A workbook in memory, the same whichever form it was read from (an .xlsx
// file or a folder of sheet text files): its worksheets in workbook order,
// each a rectangular grid of shown cell texts from A1 to the last row and the
// last column that hold a non-empty cell. Cells are addressed 1-based.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace Zindle::Table {

// The sheet limits of the format.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

// Caps on the sizes a workbook declares, checked before anything is
// allocated for them; past one, the read is an error naming the file. A
// design workbook stays far below each.
struct WorkbookLimits {
  std::size_t maxPartBytes = 16 * 1024 * 1024;  // one .xlsx part uncompressed, or one sheet file
  std::size_t maxSheetCells = 1 << 20;          // rows x columns of one sheet's used range
  std::size_t maxWorkbookCells = 1 << 22;       // the same, over every sheet of the workbook
};

struct Worksheet {
  std::string name;
  std::vector<std::vector<std::string>> rows;  // every row has columnCount() cells

  int rowCount() const { return static_cast<int>(rows.size()); }
  int columnCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  // "" outside the grid.
  const std::string& Text(int row, int column) const;
  // Drops trailing empty rows and columns and pads every row to one width.
  void Normalize();
  // The address ("A5") of the first cell of `range` ("a:a", "B2:D9"), rows
  // top to bottom and each row left to right, whose text `match` accepts;
  // none when no cell does; an error for a range that is not one.
  platform::Result<std::optional<std::string>> Find(std::string_view range,
                                                    const std::function<bool(const std::string&)>& match) const;
};

struct Workbook {
  std::vector<Worksheet> sheets;

  const Worksheet* Find(std::string_view name) const;
  // An .xlsx file, or a folder of sheet text files (SheetText.h).
  static platform::Result<Workbook> Open(const std::filesystem::path& path, const WorkbookLimits& limits = {});
};

// Why a sheet whose used range is `rows` by `columns` may not be held, with
// `heldCells` held by the workbook's other sheets; empty when it may.
std::string UsedRangeProblem(std::size_t rows, std::size_t columns, std::size_t heldCells,
                             const WorkbookLimits& limits);

// "A1" for row 1, column 1; "AB12" for row 12, column 28.
std::string CellAddress(int row, int column);
// "B12" gives column 2 and row 12, "B" column 2 and row 0; false for any
// other text or a cell beyond the last row or column a sheet can have.
bool ParseCellReference(std::string_view text, int& row, int& column);

}  // namespace Zindle::Table
