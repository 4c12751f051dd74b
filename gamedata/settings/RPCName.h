/*
 * Gives the remote calls short string names as compile-time constants, so code can use a constant
 * in place of a literal; being inline, each has one definition across the program.
 */
#pragma once
// RPCName: the names of the units' remote calls. There is no call 10.
namespace RPCName {

inline constexpr const char* RPC_Layer = "R1";
inline constexpr const char* RPC_Alpha = "R2";
inline constexpr const char* RPC_Affect = "R3";
inline constexpr const char* RPC_UnitChange = "R4";
inline constexpr const char* RPC_Transform = "R5";
inline constexpr const char* RPC_Mass = "R6";
inline constexpr const char* RPC_AnimationChange = "R7";
inline constexpr const char* RPC_Destination = "R8";
inline constexpr const char* RPC_DestinationLine = "R9";
// The numbering skips here, so position in the list does not give the number: this tenth constant
// is "R11".
inline constexpr const char* RPC_SpawnUnit = "R11";
inline constexpr const char* RPC_Invincible = "R12";
inline constexpr const char* RPC_DestroyProjectile = "R13";
inline constexpr const char* RPC_Goast = "R14";
inline constexpr const char* RPC_LeaveRoom = "R15";
inline constexpr const char* RPC_Emoji = "R16";
inline constexpr const char* RPC_ColorPhase = "R17";

}  // namespace RPCName
