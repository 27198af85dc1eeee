#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Game.ini and its texts are single-byte Windows-1251 (Cyrillic) text.
QString decodeCp1251(const QByteArray& bytes);

// Encodes text as Windows-1251; nullopt when a character has no code there.
std::optional<QByteArray> encodeCp1251(const QString& text);

} // namespace platform
