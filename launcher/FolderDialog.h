// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;

namespace tarvelin::launcher {

// Asks for a folder in Qt's own dialog, the same on every desktop; "" when cancelled. An existing
// folder to choose, or with `newFolder` the name of a folder to create: a new name, or an
// existing folder that is empty.
QString AskFolder(QWidget* parent, const QString& objectName, const QString& title, const QString& start,
                  bool newFolder);

}  // namespace tarvelin::launcher
