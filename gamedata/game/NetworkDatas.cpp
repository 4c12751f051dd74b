/*
 * Builds a random guest nickname from a fixed prefix, letters and digits.
 */
#include "gamedata/game/NetworkDatas.h"

#include <algorithm>
#include <cstdio>

#include "framework/utilities/RandomSource.h"

namespace UserData {

std::string NetworkMain::CreateGuestNick() {
  static constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  Zindle::RandomSource& random = Zindle::RandomSource::Engine();
  std::string nick = "G";
  const int letters = random.Range(1, 6);
  for (int i = 0; i < letters; ++i) nick += kLetters[std::clamp(random.Range(0, 26), 0, 25)];
  char digits[8];
  // Padding keeps five digits, so 42 becomes 00042, and the buffer has room for them and the
  // closing zero.
  std::snprintf(digits, sizeof digits, "%05d", random.Range(1, 100000));
  return nick + digits;
}

}  // namespace UserData
