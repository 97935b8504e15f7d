// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

namespace tarvelin::launcher {

// Puts `bytes` in place of the game's file at `path` as ReplaceRegularFile does (the name holds the
// old file or the whole new one, never half of it, and never a write through a link), keeping the
// old file's bytes under `backup` first, the same way. "" when done; otherwise what failed, in
// Russian, and the file at `path` is exactly as it was.
QString ReplaceFile(const QString& path, const QByteArray& bytes, const QString& backup);

}  // namespace tarvelin::launcher
