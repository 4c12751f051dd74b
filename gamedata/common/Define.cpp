/*
 * Keeps the table access include out of the widely usable header.
 */
#include "gamedata/common/Define.h"

#include "tables/TableAccess.h"

float Define::Camera::FOV() { return Zindle::Table::TableAccess::GetDefineValue("DV_CAMERA_ZOOM_FOV"); }
