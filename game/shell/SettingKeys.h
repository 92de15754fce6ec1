#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// A key of the settings store and the value its reader takes while the key was never written.
struct SettingKey {
  std::string_view name;
  int32_t absent;
};

// Every key the game keeps. Progress is the unlocked level, the coins and the decorations;
// nothing is stored per level.
namespace keys {
// The highest level the player may start. The grid reads it as 1, so level 1 is always open.
inline constexpr SettingKey kLevel{"level", 1};
// The same key as the unlock step reads it: absent means no level has been finished yet.
inline constexpr SettingKey kLevelAtUnlock{"level", 0};
inline constexpr SettingKey kCoins{"coins", 0};              // the coin balance
inline constexpr SettingKey kGlass{"Glass", 0};              // 1: the pen holder is owned
inline constexpr SettingKey kLemp{"Lemp", 0};                // 1: the lamp is owned
inline constexpr SettingKey kAtmReader{"AtmReader", 0};      // 1: the card machine back is owned
inline constexpr SettingKey kTable{"Table", 0};              // 1: the better counter is owned
inline constexpr SettingKey kRateUsCheck{"rateUsCheck", 0};  // the rate-box counter; its parity offers the box
inline constexpr SettingKey kRated{"rated", 0};              // 1: the rate box was accepted; nothing reads it
inline constexpr SettingKey kPolicyOff{"PolicyOff", 0};      // exactly 100: the privacy policy is accepted
inline constexpr SettingKey kConsentSet{"ConsentSet", 0};    // present: a consent answer was given
inline constexpr SettingKey kConsent{"Consent", 0};          // 0: gathering consent failed; nothing reads it
// Seconds of play between two full-screen ads, and before the first: small children get long
// stretches of play, not an ad at every door. Nothing in the game writes it.
inline constexpr SettingKey kFullScreenAdGap{"FullScreenAdGap", 180};
// Seconds of play since the last full-screen ad (since the first start, before any), kept across
// runs so that quitting and starting again brings no ad sooner.
inline constexpr SettingKey kPlaySinceFullScreenAd{"PlaySinceFullScreenAd", 0};
// 1: every sound of the game is off, music and effects (the key's name is older than that meaning).
inline constexpr SettingKey kSoundOff{"MusicOff", 0};
// 1: the voice that speaks the instructions is off; the other sounds are left as they are.
inline constexpr SettingKey kVoiceOff{"VoiceOff", 0};
// The window's size once the player has resized it: width << 16 | height, in screen pixels.
inline constexpr SettingKey kWindowSize{"WindowSize", 0};
// The pixels the window drew at when it last opened, packed the same way: the next start makes
// its first pictures at that size while its window opens.
inline constexpr SettingKey kOutputSize{"OutputSize", 0};
}  // namespace keys

int32_t ReadSetting(SettingKey key);
// On disk before it returns.
void WriteSetting(SettingKey key, int32_t value);
bool HasSetting(SettingKey key);

}  // namespace game
