// The game runner: starts a world and runs its frames, headless.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {

// Reports the frame loop once a simulated second, so a run shows it is alive.
class Heartbeat : public platform::Component {
 public:
  void Start() override { std::printf("started at frame %d\n", platform::Time::frameCount()); }
  void Update() override {
    ++updates_;
    if (platform::Time::time() >= nextReport_) {
      std::printf("t=%.2fs frame=%d fixed steps=%d\n", platform::Time::time(), platform::Time::frameCount(),
                  fixedSteps_);
      nextReport_ += 1.0f;
    }
  }
  void FixedUpdate() override { ++fixedSteps_; }
  void OnApplicationQuit() override { std::printf("quit after %d updates, %d fixed steps\n", updates_, fixedSteps_); }

 private:
  int updates_ = 0;
  int fixedSteps_ = 0;
  float nextReport_ = 0.0f;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Zindle racer: runs the game headless"};
  std::string content = "content";
  std::string data;
  double seconds = 3.0;
  bool realtime = false;
  cli.add_option("--content", content, "authored content directory");
  cli.add_option("--data", data, "data directory for saves and preferences (default: per-user folder)");
  cli.add_option("--seconds", seconds, "how long to run, in game seconds");
  cli.add_flag("--realtime", realtime, "run on the wall clock instead of simulated time");
  CLI11_PARSE(cli, argc, argv);

  platform::WorldOptions options;
  options.name = "game";
  options.contentDirectory = content;
  options.dataDirectory = data;
  options.realtime = realtime;
  platform::World world(options);
  {
    platform::World::Scope scope(world);
    platform::Application::SetTargetFrameRate(50);
    platform::GameObject::Create("Heartbeat")->AddComponent<Heartbeat>();
  }
  std::printf("world \"%s\" data=%s content=%s\n", world.name().c_str(), world.dataDirectory().c_str(),
              world.contentDirectory().c_str());
  if (realtime) {
    world.RunRealtime([&] { return world.time().unscaledTime < seconds; });
  } else {
    world.StepSeconds(seconds);
  }
  {
    platform::World::Scope scope(world);
    platform::Application::Quit();
  }
  return 0;
}
