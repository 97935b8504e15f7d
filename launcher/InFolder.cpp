// SPDX-License-Identifier: GPL-3.0-or-later
#include "InFolder.h"

#include <QDir>

namespace tarvelin::launcher {

// Holds the process in another working directory for the object's lifetime, then returns to the
// previous one.
InFolder::InFolder(const QString& folder) : previous_(QDir::currentPath()) { entered_ = QDir::setCurrent(folder); }
InFolder::~InFolder() { QDir::setCurrent(previous_); }

}  // namespace tarvelin::launcher
