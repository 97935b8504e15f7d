// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>

#include "LineReader.h"

namespace tarvelin::launcher {

// The game's line reader fed from bytes already in memory, which must outlive it.
LineReader::Source ByteSource(const QByteArray& bytes);

}  // namespace tarvelin::launcher
