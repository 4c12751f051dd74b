#pragma once
// TagName: the tags of the course's trigger objects.
class TagName {
 public:
  static constexpr const char* DestTrigger = "DestTrigger";
  static constexpr const char* StartLineTrigger = "StartLineTrigger";
};
