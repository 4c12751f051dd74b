#pragma once
// UITitleModel: the title screen's model; it holds nothing.
class UITitleModel {};
