#pragma once

#include "platform/ini_file.h"

#include <QDateTime>
#include <QHash>
#include <QString>

// What a picture on a board is recorded under: its file as Game.ini names
// it, its item's name and its category's name (the editor's ";Name=" line
// below the category's header, which the game skips). Game.ini is read on
// the side, once, and again only when the file has changed, so a board
// costs no file read and the game's own reads stay exactly as they were.
class CatalogueNames {
public:
    explicit CatalogueNames(QString iniPath) : iniPath_(std::move(iniPath)) {}

    struct Names {
        QString file;
        QString category;
        QString item;
    };
    // Reads Game.ini when it was not read yet or has changed since.
    void readAgainIfChanged();
    // Empty texts for what the file does not say or cannot be read.
    Names of(int category, int item) const;

private:
    QString iniPath_;
    QDateTime modified_;
    qint64 size_ = -1;
    // The file itself with an index of its sections: a catalogue of many
    // megabytes is kept at little more than its size.
    platform::ini::IndexedFile file_ = platform::ini::IndexedFile::parse({});
    QHash<QString, QString> categoryNames_; // by section name, case-folded
};
