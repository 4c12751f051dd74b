#pragma once
// SpriteName: the atlas names of the game's three currency icons.
class SpriteName {
 public:
  static constexpr const char* Gold = "Icon_Golds";
  static constexpr const char* Gem = "Icon_ImageIcon_Gem01_s";
  static constexpr const char* Ads = "Icon_ImageIcon_Ad_00_l";
};
