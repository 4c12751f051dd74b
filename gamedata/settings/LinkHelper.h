#pragma once
// LinkHelper: opens the store page, a feedback mail to support and the
// studio's social pages, at the addresses of LinkSettings. Nothing opens while
// the settings asset is missing (an error says so).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Enum.h"

class LinkHelper {
 public:
  ZENUM_IN_CLASS(eSNSType, int32_t, VideoChannel = 0, SocialNetwork = 1, PhotoSharing = 2)

  static void GoStore();
  // "mailto:" + the support address + "?subject=" + the escaped subject +
  // "&body=" + the escaped body with the device model, OS and app version.
  static void GoFeedback();
  // Form escaping with every "+" then written "%20": mail clients read a
  // "+" literally.
  static std::string EscapeURL(std::string_view url);
  // The social network and the photo service open through their application
  // link first and fall back to the web page; other values open nothing.
  static void GoSNS(eSNSType snsType);
};
