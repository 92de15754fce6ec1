/*
 * Passes each read, write and lookup of a game setting on to the settings store, giving reads the
 * key's own fallback value.
 */
#include "game/shell/SettingKeys.h"

#include "engine/core/Services.h"
#include "engine/storage/SettingsStore.h"

namespace game {

namespace {
engine::SettingsStore& Store() {
  return *engine::CurrentServices().settings;
}
}  // namespace

int32_t ReadSetting(SettingKey key) {
  return Store().GetInt(key.name, key.absent);
}

void WriteSetting(SettingKey key, int32_t value) {
  Store().SetInt(key.name, value);
}

bool HasSetting(SettingKey key) {
  return Store().HasKey(key.name);
}

}  // namespace game
