// Draws the sample pictures into sample/im/ and the beep into assets/, under the source folder
// given as the only argument.
#include <exception>
#include <iostream>
#include <string>

#include "BeepWave.h"
#include "BmpFile.h"
#include "SamplePictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " SOURCE_DIR\n";
        return 2;
    }
    const std::string root = argv[1];
    try {
        for (const NamedPicture& named : SamplePictures()) WriteBmp(named.picture, root + "/sample/im/" + named.fileName);
        WriteBeepWave(root + "/assets/beep.wav");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
