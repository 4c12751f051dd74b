/*
 * Opens outside addresses taken from the settings asset. The store, feedback and social openers
 * each fetch the settings first and give up on null, then hand a finished address to the
 * application. Nothing is kept between calls.
 */
#include "gamedata/settings/LinkHelper.h"

#include "gamedata/settings/LinkSettings.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Url.h"

namespace {

const LinkSettings* LinkHelperSettings() {
  const LinkSettings* settings = LinkSettings::Instance();
  if (!settings) platform::Debug::LogError("LinkHelper: no \"LinkSettings\" asset; the link stays closed");
  return settings;
}

void LinkHelperOpenAppOrWeb(const std::string& appLink, const std::string& webUrl) {
  // The web page opens only when the app link is empty or OpenAppLink returns false, so one call
  // does not open both.
  if (!appLink.empty() && platform::Application::OpenAppLink(appLink)) return;
  platform::Application::OpenURL(webUrl);
}

}  // namespace

void LinkHelper::GoStore() {
  if (const LinkSettings* s = LinkHelperSettings()) platform::Application::OpenURL(s->storeUrl);
}

void LinkHelper::GoFeedback() {
  const LinkSettings* s = LinkHelperSettings();
  if (!s) return;
  const std::string body =
      "Please write it here. \n\n\n\n________Device Model : " + platform::SystemInfo::deviceModel() +
      "\n\nDevice OS : " + platform::SystemInfo::operatingSystem() +
      "\n\nBundle Version : " + platform::Application::version() + "\n\n________";
  // Subject and body are escaped separately, once the body is assembled, so an "&" or line break
  // inside them cannot end the field early.
  platform::Application::OpenURL("mailto:" + s->supportMail + "?subject=" + EscapeURL("Ferrowind. Feed Back") +
                                 "&body=" + EscapeURL(body));
}

std::string LinkHelper::EscapeURL(std::string_view url) {
  std::string escaped = platform::Url::EscapeURL(url);
  std::string out;
  out.reserve(escaped.size());
  for (char c : escaped) {
    // Form escaping has already percent-escaped a plus sign in the input, so one found here stands
    // for a space: "a b" arrives as "a+b" and leaves as "a%20b".
    if (c == '+')
      out += "%20";
    else
      out += c;
  }
  return out;
}

void LinkHelper::GoSNS(eSNSType snsType) {
  switch (snsType) {
    case eSNSType::VideoChannel:
      if (const LinkSettings* s = LinkHelperSettings()) platform::Application::OpenURL(s->videoChannelUrl);
      break;
    case eSNSType::SocialNetwork:
      if (const LinkSettings* s = LinkHelperSettings())
        LinkHelperOpenAppOrWeb(s->socialNetworkAppLink, s->socialNetworkUrl);
      break;
    case eSNSType::PhotoSharing:
      if (const LinkSettings* s = LinkHelperSettings())
        LinkHelperOpenAppOrWeb(s->photoSharingAppLink, s->photoSharingUrl);
      break;
    default: break;
  }
}
