/*
 * Gives a packet's enumerator name as text.
 */
#include "gamedata/network/Packet.h"

std::string PacketName(Packet packet) { return platform::EnumName(packet); }
