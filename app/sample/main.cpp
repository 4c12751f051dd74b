// The framework's sample application, headless: starts it in a world of its
// own (its own data folder, so its preferences and saves never meet the
// game's), clicks through its pages and demos and prints what each shows.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/World.h"
#include "samples/SampleTour.h"

int main(int argc, char** argv) {
  CLI::App cli{"Zindle sample application: runs the framework's samples headless"};
  std::string content = "content";
  std::string data;
  cli.add_option("--content", content, "authored content directory")->capture_default_str();
  cli.add_option("--data", data, "data directory for the sample's saves and preferences (default: per-user folder)");
  CLI11_PARSE(cli, argc, argv);

  platform::WorldOptions options;
  options.name = "sample";
  options.contentDirectory = content;
  options.dataDirectory = data.empty() ? platform::DefaultDataDirectory() / "sample" : std::filesystem::path(data);
  platform::World world(options);
  platform::World::Scope scope(world);
  auto tour = Zindle::Demo::SampleTour::Run();
  if (!tour) {
    std::fprintf(stderr, "zindle-sample: %s\n", tour.message().c_str());
    return 1;
  }
  for (const std::string& line : *tour) std::printf("%s\n", line.c_str());
  return 0;
}
