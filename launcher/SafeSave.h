// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

namespace tarvelin::launcher {

// Puts `bytes` in place of the file at `path` so that the file is at every moment either the old
// one or the whole new one: the bytes go into a temporary file in the same folder, which is
// flushed to the disk and then renamed over the old name. A link at `path` is replaced, never
// followed out of the folder. With a `backup` name, the old file's bytes are first kept there
// (also through a temporary file). Returns "" when done; otherwise what failed, in Russian, and
// the old file is exactly as it was.
QString ReplaceFile(const QString& path, const QByteArray& bytes, const QString& backup = QString());

}  // namespace tarvelin::launcher
