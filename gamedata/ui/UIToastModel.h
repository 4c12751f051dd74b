#pragma once
// UIToastModel: the toast layer's model; it holds nothing.
#include "framework/states/IModel.h"

class UIToastModel : public Zindle::UIModel {};
