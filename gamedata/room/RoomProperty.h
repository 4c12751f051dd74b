#pragma once
// RoomProperty: the keys of the room and player properties that carry every
// shared fact of a match and a race (there is no authoritative server).
// The team key is Teams::TeamPlayerProp.
struct RoomProperty {
  struct Room {
    static constexpr const char* SceneName = "rsn";                      // text: the race scene
    static constexpr const char* MatchCountDown = "rcd";                 // double network time; -1.0 stopped
    static constexpr const char* MatchCountDownComplete = "rcdc";        // bool true
    static constexpr const char* GameStartCountDown = "rgscd";           // double network time
    static constexpr const char* GameStartCountDownComplete = "rgscdc";  // bool true
    static constexpr const char* GameEndCountDown = "rgecd";             // double network time, first finisher's
    static constexpr const char* GameEndCountDownComplete = "rgecdc";    // bool true
    static constexpr const char* LeaveAll = "rla";                       // bool true
    static constexpr const char* FriendRoomStart = "rfrs";               // bool true
    static constexpr const char* CheatStart = "rms";                     // text: a scene name, may be empty
    static constexpr const char* ActorEnd = "rae";                       // declared only
  };
  struct Player {
    static constexpr const char* Level = "lv";          // real players: decimal text; bots: int
    static constexpr const char* Contry = "contry";     // text: the country code name
    static constexpr const char* LoadPvPScene = "lps";  // bool true; its presence is what counts
    static constexpr const char* GameEnd = "ge";        // declared only
    static constexpr const char* IsKick = "k";          // declared only
  };
};
