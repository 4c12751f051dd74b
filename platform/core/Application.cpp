/*
 * Static accessors through which game code reads and changes the state of the current world.
 * Nothing is cached here: each call looks up World::Current() again, so the same call answers for
 * whichever world is current at that moment. Setters and link calls only change fields of that
 * state, where later reads find them.
 */
#include "platform/core/Application.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {
namespace {
ApplicationState& A() { return World::Current().application(); }
}  // namespace

void Application::Quit() { World::Current().RequestQuit(); }
// The string accessors return references into the world's state, so a later change to the field
// shows through a reference already held.
const std::string& Application::version() { return A().version; }
const std::string& Application::engineVersion() { return A().engineVersion; }
const std::string& Application::identifier() { return A().identifier; }
RuntimePlatform Application::platform() { return A().platform; }
SystemLanguage Application::systemLanguage() { return A().systemLanguage; }
NetworkReachability Application::internetReachability() { return A().reachability; }
int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }
std::string Application::persistentDataPath() { return World::Current().dataDirectory().string(); }

// The link is recorded before the answer is known, so a refused one is listed too. OpenAppLink
// shares the list: a failed app link followed by its web fallback leaves two entries, in that
// order.
bool Application::OpenURL(const std::string& url) {
  A().openedUrls.push_back(url);
  return A().openUrlSucceeds;
}

bool Application::OpenAppLink(const std::string& url) {
  A().openedUrls.push_back(url);
  return A().appLinksSucceed;
}

void Application::CollectMemory() { ++A().memoryCollections; }

DateTime Device::UtcNow() {
  World& w = World::Current();
  // Realtime is in seconds; the cast drops any fraction of a tick.
  int64_t elapsed = static_cast<int64_t>(w.time().realtime * static_cast<double>(TimeSpan::TicksPerSecond));
  return DateTime(w.application().utcAtStartup.Ticks() + elapsed, DateTimeKind::Utc);
}

DateTime Device::Now() { return ToLocalTime(UtcNow(), A().utcOffset); }
TimeSpan Device::UtcOffset() { return A().utcOffset; }

const std::string& SystemInfo::deviceModel() { return A().deviceModel; }
const std::string& SystemInfo::deviceName() { return A().deviceName; }
const std::string& SystemInfo::operatingSystem() { return A().operatingSystem; }
const std::string& SystemInfo::deviceUniqueIdentifier() { return A().deviceUniqueIdentifier; }

int Screen::width() { return A().screen.width; }
int Screen::height() { return A().screen.height; }
float Screen::dpi() { return A().screen.dpi; }
Rect Screen::safeArea() {
  const ScreenState& s = A().screen;
  return s.safeArea ? *s.safeArea : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
int Screen::sleepTimeout() { return A().screen.sleepTimeout; }
void Screen::SetSleepTimeout(int value) { A().screen.sleepTimeout = value; }

}  // namespace platform
