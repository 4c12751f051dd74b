#pragma once
// The store's in-app review prompt of one world: a request is recorded and
// nothing is shown, as on a device that decides not to prompt.
namespace platform {

class World;

class StoreReviewKit {
 public:
  static StoreReviewKit& Of(World& world);
  static StoreReviewKit& Current();

  void RequestReview() { ++requests_; }
  int requests() const { return requests_; }

 private:
  int requests_ = 0;
};

}  // namespace platform
