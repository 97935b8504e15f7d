// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameLocation.h"

#include <QFile>

#include "ProgramPlaces.h"

namespace tarvelin::launcher {

// Both functions search from ProgramsFolder() and decode the path's bytes as a file name; an empty
// result stays empty.
QString GameProgram() { return QFile::decodeName(QByteArray::fromStdString(FindGame(ProgramsFolder()))); }

QString SampleFolder() { return QFile::decodeName(QByteArray::fromStdString(FindSample(ProgramsFolder()))); }

}  // namespace tarvelin::launcher
