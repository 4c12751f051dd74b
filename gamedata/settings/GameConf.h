#pragma once
// GameConf: the names of the game's scenes.
namespace GameConf {

inline constexpr const char* GlobalSceneName = "GlobalScene";
inline constexpr const char* TitleSceneName = "TitleScene";
inline constexpr const char* LobbySceneName = "LobbyScene_2";
inline constexpr const char* ArenaSceneName = "ArenaScene";  // no scene of the game uses it
inline constexpr const char* PvPSceneName = "PvPScene_1";
inline constexpr const char* PvPSceneName2 = "PvPScene_2";
inline constexpr const char* TutorialSceneName = "TutorialScene";

}  // namespace GameConf
