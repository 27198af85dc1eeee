#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// A child's own settings, kept in the results journal with the child: the
// few keys of Game.ini that belong to a child rather than to a game folder
// (a child who plays with one switch scans in every folder; another who
// clicks never does). A key the child has a setting for reads as that
// setting; every other key, and every key for a child without settings,
// reads as Game.ini says.
namespace rules {

// Key (as in childSettingKeys()) to value.
using ChildSettings = QMap<QString, QString>;

struct ChildSettingKey {
    QString key;
    QString section; // of Game.ini
    bool milliseconds = false; // a number of milliseconds, 0 or more; else 0 or 1
};

// ScanInterval, ScanClose, Speak, SpeakNames, RecordedNames ([Access]) and
// Feedback ([Main]).
const QList<ChildSettingKey>& childSettingKeys();
// The key as written in childSettingKeys(), ignoring case; none when a child
// cannot have it.
std::optional<ChildSettingKey> childSettingKey(const QString& key);

// The child's value for Game.ini's key, ignoring case as Game.ini does.
std::optional<QString> childValue(const ChildSettings& settings, const QString& section, const QString& key);

// An adult's value for the key, as it is kept; empty and `problem` set, in
// plain words, when the key or the value cannot be used.
QString checkedChildValue(const QString& key, const QString& value, QString* problem);

} // namespace rules
