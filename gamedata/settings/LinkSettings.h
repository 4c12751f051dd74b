#pragma once
// LinkSettings: the addresses the game opens (settings asset "LinkSettings"):
// its store page, the support mail address, and the studio's pages on a video
// channel, a social network and a photo-sharing service, the last two with the
// service application's own link that is tried first.
#include <string>

#include "framework/singletons/AssetSingleton.h"
#include "platform/core/Class.h"

class LinkSettings : public Zindle::AssetSingleton<LinkSettings> {
 public:
  std::string storeUrl;
  std::string supportMail;
  std::string videoChannelUrl;
  std::string socialNetworkAppLink;
  std::string socialNetworkUrl;
  std::string photoSharingAppLink;
  std::string photoSharingUrl;
};
ZCLASS(LinkSettings, platform::ScriptableObject,
       FIELDS(storeUrl, supportMail, videoChannelUrl, socialNetworkAppLink, socialNetworkUrl, photoSharingAppLink,
              photoSharingUrl))
