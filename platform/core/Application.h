#pragma once
// Application, device and screen facts of the current world. Everything the
// device would report is a plain field of ApplicationState that tests set.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Rect.h"
#include "platform/core/SystemLanguage.h"
#include "platform/core/TimeSpan.h"

namespace platform {

enum class RuntimePlatform { LinuxPlayer = 0, IPhonePlayer = 1, OSXPlayer = 2, Android = 3, WindowsPlayer = 4 };

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 440;
  int sleepTimeout = -2;         // SystemSetting (-2); NeverSleep is -1
  std::optional<Rect> safeArea;  // in pixels; unset: the whole screen
};

struct ApplicationState {
  std::string version = "1.0.0";
  std::string engineVersion = "zindle-platform 0.1";
  std::string identifier = "com.zindle.racer";
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  SystemLanguage systemLanguage = SystemLanguage::English;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int targetFrameRate = -1;  // -1: the platform default
  bool isFocused = true;

  // Device facts.
  std::string deviceModel = "Linux Headless";
  std::string deviceName = "headless";
  std::string operatingSystem = "Linux";
  std::string deviceUniqueIdentifier = "n/a";
  // The device clock: UTC at world start-up (the system clock unless a test
  // sets it) plus real time since, and the device's UTC offset.
  DateTime utcAtStartup = SystemUtcNow();
  TimeSpan utcOffset = SystemUtcOffset();

  ScreenState screen;

  // Links the game asked the device to open, in order.
  std::vector<std::string> openedUrls;
  bool openUrlSucceeds = true;   // web pages, store pages, mail
  bool appLinksSucceed = false;  // deep links into other apps: none installed here
  int memoryCollections = 0;
};

struct Application {
  static void Quit();
  static bool isPlaying() { return true; }
  static const std::string& version();
  static const std::string& engineVersion();
  static const std::string& identifier();
  static RuntimePlatform platform();
  static SystemLanguage systemLanguage();
  static NetworkReachability internetReachability();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static std::string persistentDataPath();
  // Opens a web page, store page or "mailto:" link; recorded, false when the
  // device refuses.
  static bool OpenURL(const std::string& url);
  // Opens a link into another app; false when no app takes it, so the caller
  // can fall back to the web page.
  static bool OpenAppLink(const std::string& url);
  static void CollectMemory();
};

// The device's wall clock (the engine's DateTime.Now / UtcNow).
struct Device {
  static DateTime UtcNow();
  static DateTime Now();
  static TimeSpan UtcOffset();
};

struct SystemInfo {
  static const std::string& deviceModel();
  static const std::string& deviceName();
  static const std::string& operatingSystem();
  static const std::string& deviceUniqueIdentifier();
};

struct Screen {
  static int width();
  static int height();
  static float dpi();
  // The area clear of notches and rounded corners, in pixels.
  static Rect safeArea();
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

}  // namespace platform
