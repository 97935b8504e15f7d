// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvelin::launcher {

// Copies the sample game folder, with everything in it, into `target`, which must not exist yet or
// be an empty folder, and must not lie inside the sample. Returns "" on success, else what went
// wrong, in Russian; a copy that fails (a full disk) removes whatever it made.
QString CopySample(const QString& sample, const QString& target);

}  // namespace tarvelin::launcher
