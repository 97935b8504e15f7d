// SPDX-License-Identifier: GPL-3.0-or-later
// The game folder's files as the monkey spoils them: each picture and the question file can go
// missing, be cut off, be replaced by noise or by another valid file, or come back as it was.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameFolder.h"

namespace monkey {

class FolderSpoiler {
public:
    explicit FolderSpoiler(const GameFolder& folder) : folder_(folder) {
        for (const char* path : {"im/mimo.bmp", "im/kor.bmp", "im/priz.bmp", "im/1end.bmp", "im/2end.bmp",
                                 "im/3end.bmp", "im/4end.bmp", "im/5end.bmp", "que/vopros.txt"}) {
            QFile file(folder.Path(QString::fromLatin1(path)));
            if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string("no sample file ") + path);
            files_.push_back({QString::fromLatin1(path), file.readAll()});
        }
    }

    // Changes one file at random and says what it did.
    std::string Spoil(std::mt19937_64& random) {
        const File& file = files_[random() % files_.size()];
        const std::string name = file.path.toStdString();
        switch (random() % 5) {
        case 0:
            folder_.Remove(file.path);
            return "removes " + name;
        case 1: {
            const auto length = static_cast<qsizetype>(random() % static_cast<std::uint64_t>(file.bytes.size()));
            folder_.Write(file.path, file.bytes.left(length));
            return "cuts " + name + " to " + std::to_string(length) + " bytes";
        }
        case 2: {
            QByteArray noise(static_cast<qsizetype>(random() % 4096), Qt::Uninitialized);
            for (char& byte : noise) byte = static_cast<char>(random());
            if (random() % 2 && noise.size() >= 2) noise[0] = 'B', noise[1] = 'M';
            folder_.Write(file.path, noise);
            return "fills " + name + " with " + std::to_string(noise.size()) + " bytes of noise";
        }
        case 3: {
            folder_.Write(file.path, Replacement(file, random));
            return "replaces " + name + " by another valid file";
        }
        default:
            folder_.Write(file.path, file.bytes);
            return "restores " + name;
        }
    }

    void RestoreAll() const {
        for (const File& file : files_) folder_.Write(file.path, file.bytes);
    }

private:
    struct File {
        QString path;
        QByteArray bytes;
    };

    // Another picture of the sample for a picture; for the questions, a bank in UTF-8.
    QByteArray Replacement(const File& file, std::mt19937_64& random) const {
        if (file.path.endsWith(QLatin1String(".bmp"))) {
            std::vector<const File*> pictures;
            for (const File& other : files_)
                if (other.path.endsWith(QLatin1String(".bmp")) && &other != &file) pictures.push_back(&other);
            return pictures[random() % pictures.size()]->bytes;
        }
        QString text;
        for (int theme = 1; theme <= 5; ++theme) {
            text += QStringLiteral("Тема %1 (замена)\n").arg(theme);
            for (int level = 1; level <= 5; ++level) text += QStringLiteral("Вопрос %1.%2 — замена\n").arg(theme).arg(level);
        }
        text += QStringLiteral("Призовой вопрос — замена\n");
        return text.toUtf8();
    }

    const GameFolder& folder_;
    std::vector<File> files_;
};

}  // namespace monkey
