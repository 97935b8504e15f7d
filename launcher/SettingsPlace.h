// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tarvelin::launcher {

// Where the launcher keeps its settings: tarvelin/tarvelin-start.ini in the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config), named as Qt names that folder.
std::string UserSettingsFile();

// No settings file holds more than a few paths: anything larger is not ours.
constexpr long long LargestSettingsFile = 64 * 1024;

}  // namespace tarvelin::launcher
