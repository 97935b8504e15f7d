// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' part of the folder check.
#include "PictureCheck.h"

#include <QFile>
#include <QFileInfo>
#include <cctype>

#include "Bitmap.h"
#include "FileAccess.h"
#include "FileNames.h"
#include "FileSniff.h"
#include "GameError.h"
#include "ImageButton.h"
#include "ImageFiles.h"
#include "MainLayout.h"

namespace tarvelin::launcher {

namespace {

// When the game needs the picture, and the side of the square button that shows it.
struct Use {
    // Ends the sentence that UnreadableMessage starts with "Игра покажет ошибку «…»", so it has to
    // read on from there and carry no full stop of its own.
    std::string when;
    int button;
};

// What the rules had done when the picture's request fails, and so what goes wrong in the game.
Use UseOf(Image image) {
    constexpr const char* NeverEnds = ", и игра не сможет закончиться";
    switch (image.kind) {
    // 79 water cells: a box in front of the class at nearly every turn.
    case ImageKind::Miss: return {"при каждом промахе, а их в игре около 80", MainLayout::CellSize};
    case ImageKind::Deck:
        return {std::string("при каждом попадании в корабль; попадание не засчитается, вопроса не будет") + NeverEnds,
                MainLayout::CellSize};
    case ImageKind::Prize:
        return {std::string("при попадании в приз; не будет ни заставки, ни призового вопроса") + NeverEnds,
                MainLayout::CellSize};
    case ImageKind::Used:
        return {"когда выберут вопрос уровня " + std::to_string(image.level) +
                    "; вопрос не покажется, а его кнопка больше не откроется",
                MainLayout::QuestionSize};
    }
    return {"", MainLayout::CellSize};
}

std::string Size(int width, int height) { return std::to_string(width) + " × " + std::to_string(height); }

// A picture under nearly its name: one to rename, or one to save as BMP under the name.
std::string NearMissAdvice(const std::string& name) {
    // `name` is a path such as "im/x.bmp": the part before the last slash is the folder to search,
    // the rest the file name to compare with.
    const std::size_t slash = name.rfind('/');
    const std::string folder = MatchGameFile(name.substr(0, slash)).path, base = name.substr(slash + 1);
    const std::string near = NearMissName(folder, base);
    if (near.empty()) return " Положите картинку BMP с этим именем в папку im.";
    // A name without a dot is taken whole, because npos + 1 is 0.
    std::string extension = near.substr(near.rfind('.') + 1);
    // The cast matters for names with non-ASCII letters: std::tolower is undefined for a negative
    // char.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // With the extension .bmp in any case, only the name is off and renaming is advised. Another
    // extension means another format, which renaming would not change, so that advice is to save
    // the picture anew.
    if (extension == "bmp")
        return " В папке im есть «" + near + "»: переименуйте её в " + base +
               " (Windows прячет расширение, поэтому лишнее окончание имени там не видно).";
    return " В папке im есть «" + near + "»: откройте её в графическом редакторе и сохраните в формате BMP (24 бита) "
           "под именем " + base + ".";
}

// Goes from the name to the contents: several files that match, no file, a file that cannot be
// read, and last what its first bytes say. Each test relies on the earlier ones having passed, and
// the first that applies gives the advice.
std::string UnreadableMessage(const std::string& name, const QString& file, const Use& use,
                              const std::string& gameMessage) {
    const std::string shown = " Игра покажет ошибку «" + gameMessage + "» " + use.when + ".";
    if (!MatchGameFile(name).rivals.empty()) return "неясно, какую картинку взять." + shown;
    if (!QFileInfo::exists(file)) return "картинки нет." + shown + NearMissAdvice(name);
    if (const std::string problem = ReadProblem(file.toStdString()); !problem.empty())
        return problem + "." + shown;
    QFile in(file);
    std::string kind;
    // Only a plain file: opening a named pipe would wait for a writer.
    if (QFileInfo(file).isFile() && in.open(QIODevice::ReadOnly))
        kind = std::string(SniffPictureKind(in.read(16).toStdString()));
    // `kind` is also empty when the file is not a plain one or did not open. "BMP" here means that
    // the signature is right and yet the game's loader refused the file.
    if (kind.empty() || kind == "BMP")
        return std::string(kind.empty() ? "это не картинка BMP."
                                        : "файл BMP повреждён или записан в виде, который игра не читает.") +
               shown + " Откройте картинку в графическом редакторе и сохраните её в формате BMP (24 бита).";
    return "это картинка " + kind + ", а не BMP: ей только дали имя .bmp." + shown +
           " Откройте её в графическом редакторе и сохраните в формате BMP (24 бита) под этим именем.";
}

}  // namespace

// Applies the game's own keying and counts the pixels left with zero alpha. The result is rounded
// down: 755 of 1000 pixels give 75, which is not above MostlyTransparent. The picture must have at
// least one pixel, as its area is the divisor.
int TransparentShare(const QImage& picture) {
    const QImage keyed = WithTransparentKey(picture);
    // 64 bits, because the count is multiplied by 100 below: in an int that would overflow from
    // about 21.5 million pixels.
    qint64 transparent = 0;
    for (int y = 0; y < keyed.height(); ++y) {
        // Reading a line as QRgb relies on WithTransparentKey returning a 32-bit format.
        const auto* line = reinterpret_cast<const QRgb*>(keyed.constScanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (qAlpha(line[x]) == 0) ++transparent;
    }
    return static_cast<int>(transparent * 100 / (qint64(keyed.width()) * keyed.height()));
}

namespace {

// A picture that does not load gives one finding and ends the check. One that loads can give two:
// one about its size, and one about its transparent share, which is tested whatever the size.
void CheckPicture(std::vector<Finding>& findings, Image image) {
    const std::string name = ImageFile(image);
    const QString file = QString::fromStdString(MatchGameFile(name).path);
    const Use use = UseOf(image);
    QImage picture;
    try {
        picture = LoadBitmapFile(GameFileName(name));  // what the game's button loads
    } catch (const GameError& error) {
        // The loader's own text goes into the finding, so the teacher reads the same words that
        // the game would show.
        findings.push_back({Kind::PictureUnreadable, name, 0, UnreadableMessage(name, file, use, error.what())});
        return;
    }
    const int w = picture.width(), h = picture.height(), b = use.button;
    // Two pixels of frame on each side: a button of 50 leaves 46.
    const std::string fits = Size(b - 4, b - 4);  // inside the button's raised frame
    // Compared with the whole button, not with the room inside the frame: on a button of 50, sizes
    // from 47 to 50 pass without a finding. A picture of 60 × 40 is reported with 50 × 40 visible.
    // Being too large on one side comes first, so 60 × 10 is called cropped, not too small; 24 ×
    // 40 is too small, since twice 24 is below 50.
    if (w > b || h > b)
        findings.push_back({Kind::PictureCropped, name, 0,
                            "картинка " + Size(w, h) + " больше кнопки " + Size(b, b) +
                                ": видна будет только её середина " + Size(std::min(w, b), std::min(h, b)) +
                                ", края обрежутся. Уменьшите картинку до " + fits + "."});
    else if (2 * w < b || 2 * h < b)
        findings.push_back({Kind::PictureTooSmall, name, 0,
                            "картинка " + Size(w, h) + " намного меньше кнопки " + Size(b, b) +
                                ": на кнопке будет маленькое пятнышко. Лучше всего размер " + fits + "."});
    const int share = TransparentShare(picture);
    if (share > MostlyTransparent) {
        // QImage counts rows from the top, so the bottom-left pixel is in row h - 1. Its colour is
        // named in the message so that the teacher can find it in an editor.
        const QColor key = picture.pixelColor(0, h - 1);
        findings.push_back({Kind::PictureMostlyTransparent, name, 0,
                            "цвет левого нижнего пикселя (" + key.name().toUpper().toStdString() +
                                ") игра делает прозрачным, а им занято " + std::to_string(share) +
                                "% картинки: на кнопке почти ничего не останется. Сделайте фон вокруг рисунка, "
                                "и с ним левый нижний угол, цветом, которого нет в самом рисунке."});
    }
}

}  // namespace

// Tests the folder before its pictures: when it is missing or cannot be read, one finding stands
// for the whole folder and the pictures are not tried.
void CheckPictures(std::vector<Finding>& findings) {
    const std::string folder = MatchGameFile("im").path;
    // A plain file called im fails this test as well, and is reported as a missing folder.
    if (!QFileInfo(QString::fromStdString(folder)).isDir()) {
        findings.push_back({Kind::FolderMissing, PictureFolderFile, 0,
                            "папки im нет: игра покажет ошибку при первом же ходе, вместо картинок на кнопках. "
                            "Создайте папку im и положите в неё восемь картинок BMP."});
        return;
    }
    // One finding for the folder, not eight "missing" pictures.
    if (const std::string problem = ReadProblem(folder); !problem.empty()) {
        findings.push_back({Kind::FolderUnreadable, PictureFolderFile, 0,
                            problem + ": игра не сможет показать ни одной картинки и будет показывать ошибку при "
                                      "каждом ходе."});
        return;
    }
    for (const Image image : AllImages) CheckPicture(findings, image);
}

}  // namespace tarvelin::launcher
