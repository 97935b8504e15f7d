// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "ImageButton.h"

namespace tarvelin {

// Picture files loaded onto image buttons, each decoded once and shared. What a button shows of a
// picture is kept (the part that can be seen, scaled, its transparent colour taken out) and
// handed to every button of the same size and scale that shows the same file: memory does not
// grow with the number of buttons, and a picture far larger than a button costs what the button
// shows of it.
class ButtonPictures {
public:
    // Loads the BMP file (relative to the current directory, byte for byte) onto the button. The
    // file is opened at every load, so a file that has gone or cannot be opened fails as it would
    // have the first time; it is read and decoded again only when it is another file or has
    // changed since (see FileVersion). On failure the button keeps its picture and the GameError
    // goes to the caller.
    void Load(ImageButton& button, const std::string& relativePath);
    // Reads and decodes the file ahead for buttons like that one, so that loading it later only
    // checks the file. False if it could not; the load says why.
    bool Prepare(const ImageButton& like, const std::string& relativePath);

private:
    const ShownPicture& Shown(const ImageButton& button, const std::string& relativePath);

    struct Kept {
        std::string path;
        QSize buttonSize;
        double scale;
        FileVersion version;
        ShownPicture shown;
    };
    std::vector<Kept> kept_;
};

}  // namespace tarvelin
