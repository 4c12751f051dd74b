/*
 * Names the localisation row keys as compile-time strings, so that a mistyped key fails to compile
 * instead of giving a null row at run time. The header is marked as overwritten by the generator,
 * so hand edits here do not last.
 */
#pragma once
// Zindle Code Gen
// OverWrite : True
// The row keys of the sheets, in sheet order; each constant's value is its own name.

namespace Zindle::Table {

// Needs no instance, and the constants can be used from many source files without a separate
// definition. Passed to GetTableZindleLocalizationData, a constant selects the std::string
// overload, not the int one. Compare keys by their text: == on two const char* values compares
// addresses.
struct ZindleTableItemKeys {
  // The number at the end is part of the key and not a row position. The int overload of the
  // lookup counts from 0 in the stored array, so passing 1001 there asks for the 1002nd value, not
  // for this row.
  static constexpr const char* ZindleLocalization_Language_1001 = "ZindleLocalization_Language_1001";
  static constexpr const char* ZindleLocalization_Language_1002 = "ZindleLocalization_Language_1002";
  static constexpr const char* ZindleLocalization_Language_1003 = "ZindleLocalization_Language_1003";
  static constexpr const char* ZindleLocalization_Language_1004 = "ZindleLocalization_Language_1004";
  static constexpr const char* ZindleLocalization_Language_1005 = "ZindleLocalization_Language_1005";
  static constexpr const char* ZindleLocalization_Language_1006 = "ZindleLocalization_Language_1006";
  static constexpr const char* ZindleLocalization_Language_1007 = "ZindleLocalization_Language_1007";
  static constexpr const char* ZindleLocalization_Language_1008 = "ZindleLocalization_Language_1008";
  // Numbering starts again at 1001 in this group, so a number identifies a row just together with
  // its group name.
  static constexpr const char* ZindleLocalization_UICommon_1001 = "ZindleLocalization_UICommon_1001";
  static constexpr const char* ZindleLocalization_UICommon_1002 = "ZindleLocalization_UICommon_1002";
  static constexpr const char* ZindleLocalization_UICommon_1003 = "ZindleLocalization_UICommon_1003";
  static constexpr const char* ZindleLocalization_UICommon_1004 = "ZindleLocalization_UICommon_1004";
  static constexpr const char* ZindleLocalization_UICommon_1005 = "ZindleLocalization_UICommon_1005";
  static constexpr const char* ZindleLocalization_UICommon_1006 = "ZindleLocalization_UICommon_1006";
  static constexpr const char* ZindleLocalization_UICommon_1007 = "ZindleLocalization_UICommon_1007";
  static constexpr const char* ZindleLocalization_UICommon_1008 = "ZindleLocalization_UICommon_1008";
  static constexpr const char* ZindleLocalization_UICommon_1009 = "ZindleLocalization_UICommon_1009";
  static constexpr const char* ZindleLocalization_UICommon_1010 = "ZindleLocalization_UICommon_1010";
  // Groups follow the sheet and not the alphabet, so a binary search over this order would not
  // work.
  static constexpr const char* ZindleLocalization_Attendance_1001 = "ZindleLocalization_Attendance_1001";
  static constexpr const char* ZindleLocalization_Terms_1001 = "ZindleLocalization_Terms_1001";
  static constexpr const char* ZindleLocalization_Terms_1002 = "ZindleLocalization_Terms_1002";
  static constexpr const char* ZindleLocalization_Terms_1003 = "ZindleLocalization_Terms_1003";
  static constexpr const char* ZindleLocalization_Terms_1004 = "ZindleLocalization_Terms_1004";
  static constexpr const char* ZindleLocalization_Alert_1001 = "ZindleLocalization_Alert_1001";
  // A constant here does not prove that the loaded table has the row; callers still have to handle
  // a null result.
  static constexpr const char* ZindleLocalization_Review_1001 = "ZindleLocalization_Review_1001";
  static constexpr const char* ZindleLocalization_Review_1002 = "ZindleLocalization_Review_1002";
  static constexpr const char* ZindleLocalization_Review_1003 = "ZindleLocalization_Review_1003";
  static constexpr const char* ZindleLocalization_Review_1004 = "ZindleLocalization_Review_1004";
  static constexpr const char* ZindleLocalization_IDFA_1001 = "ZindleLocalization_IDFA_1001";
  static constexpr const char* ZindleLocalization_IDFA_1002 = "ZindleLocalization_IDFA_1002";
  static constexpr const char* ZindleLocalization_IDFA_1003 = "ZindleLocalization_IDFA_1003";
  static constexpr const char* ZindleLocalization_IDFA_1004 = "ZindleLocalization_IDFA_1004";
  static constexpr const char* ZindleLocalization_IDFA_1005 = "ZindleLocalization_IDFA_1005";
  // The longest group, running without gaps from 1001 to 1017. The struct offers no list or count
  // of its keys, so code that walks a group must hold its own bounds.
  static constexpr const char* ZindleLocalization_Setting_1001 = "ZindleLocalization_Setting_1001";
  static constexpr const char* ZindleLocalization_Setting_1002 = "ZindleLocalization_Setting_1002";
  static constexpr const char* ZindleLocalization_Setting_1003 = "ZindleLocalization_Setting_1003";
  static constexpr const char* ZindleLocalization_Setting_1004 = "ZindleLocalization_Setting_1004";
  static constexpr const char* ZindleLocalization_Setting_1005 = "ZindleLocalization_Setting_1005";
  static constexpr const char* ZindleLocalization_Setting_1006 = "ZindleLocalization_Setting_1006";
  static constexpr const char* ZindleLocalization_Setting_1007 = "ZindleLocalization_Setting_1007";
  static constexpr const char* ZindleLocalization_Setting_1008 = "ZindleLocalization_Setting_1008";
  static constexpr const char* ZindleLocalization_Setting_1009 = "ZindleLocalization_Setting_1009";
  static constexpr const char* ZindleLocalization_Setting_1010 = "ZindleLocalization_Setting_1010";
  static constexpr const char* ZindleLocalization_Setting_1011 = "ZindleLocalization_Setting_1011";
  static constexpr const char* ZindleLocalization_Setting_1012 = "ZindleLocalization_Setting_1012";
  static constexpr const char* ZindleLocalization_Setting_1013 = "ZindleLocalization_Setting_1013";
  static constexpr const char* ZindleLocalization_Setting_1014 = "ZindleLocalization_Setting_1014";
  static constexpr const char* ZindleLocalization_Setting_1015 = "ZindleLocalization_Setting_1015";
  static constexpr const char* ZindleLocalization_Setting_1016 = "ZindleLocalization_Setting_1016";
  static constexpr const char* ZindleLocalization_Setting_1017 = "ZindleLocalization_Setting_1017";
  static constexpr const char* ZindleLocalization_SaveLoad_1001 = "ZindleLocalization_SaveLoad_1001";
  static constexpr const char* ZindleLocalization_SaveLoad_1002 = "ZindleLocalization_SaveLoad_1002";
  static constexpr const char* ZindleLocalization_SaveLoad_1003 = "ZindleLocalization_SaveLoad_1003";
  static constexpr const char* ZindleLocalization_SaveLoad_1004 = "ZindleLocalization_SaveLoad_1004";
  static constexpr const char* ZindleLocalization_SaveLoad_1005 = "ZindleLocalization_SaveLoad_1005";
  // Shares its opening letters with the Language group: a search for the prefix
  // "ZindleLocalization_Language" also finds this key, while "ZindleLocalization_Language_" with
  // the final underscore does not.
  static constexpr const char* ZindleLocalization_LanguagePopup_1001 = "ZindleLocalization_LanguagePopup_1001";
  // This group counts from 1 without padding, unlike the four-digit numbers above. Code that
  // builds a key from a number must append "1", not "1001" or "0001". Sorted as text, a key ending
  // in 10 would come before the one ending in 2.
  static constexpr const char* ZindleLocalization_Toast_1 = "ZindleLocalization_Toast_1";
  static constexpr const char* ZindleLocalization_Toast_2 = "ZindleLocalization_Toast_2";
  static constexpr const char* ZindleLocalization_Toast_3 = "ZindleLocalization_Toast_3";
  static constexpr const char* ZindleLocalization_Toast_4 = "ZindleLocalization_Toast_4";
};

}  // namespace Zindle::Table
