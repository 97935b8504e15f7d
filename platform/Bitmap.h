// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>

namespace tarvelin {

// Reads a BMP file. The path is relative to the process's current directory, with forward
// slashes. Raises GameError with "Cannot open file "<full path>". <reason>" when the
// file cannot be opened, and "Bitmap image is not valid" when it is not a complete, well-formed
// bitmap (whatever its name says). The result never holds a pixel that the file did not define:
// pixels that run-length data skips on purpose take colour 0 of the palette.
QImage LoadBitmapFile(const QString& relativePath);

}  // namespace tarvelin
