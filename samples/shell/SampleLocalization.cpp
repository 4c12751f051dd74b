/*
 * Hands the framework two callbacks, one for the localisation table object and one for a single
 * row by key. Neither captures anything; each asks ZindleTableAccess when it is called.
 */
#include "samples/shell/SampleLocalization.h"

#include <optional>
#include <string>

#include "framework/localisation/ZindleLocalizationSource.h"
#include "tables/ZindleTableAccess.h"

namespace Zindle::Demo {

void SampleLocalization::Install() {
  using Table::ZindleTableAccess;
  ZindleLocalizationSource::Set({
      [] {
        return const_cast<platform::Object*>(
            static_cast<const platform::Object*>(ZindleTableAccess::GetTableZindleLocalization()));
      },
      [](std::string_view key) -> std::optional<ZindleLocalizationRow> {
        const Table::TableZindleLocalizationData* row =
            ZindleTableAccess::GetTableZindleLocalizationData(std::string(key));
        if (row == nullptr) return std::nullopt;
        // The texts are matched by position, so this order must follow the fields of
        // ZindleLocalizationRow; a swap would put a text under the wrong language.
        return ZindleLocalizationRow{row->ko(), row->jp(), row->tw(), row->de(), row->fr(),
                                     row->pt(), row->es(), row->ru(), row->en()};
      },
  });
}

}  // namespace Zindle::Demo
