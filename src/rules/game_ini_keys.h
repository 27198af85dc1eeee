#pragma once

#include <QString>

// The names Game.ini is written with, in one place for the game and the tools.
namespace rules::keys {

inline const QString kMain = QStringLiteral("Main");
inline const QString kCategory = QStringLiteral("Category");
inline const QString kCategoryCount = QStringLiteral("CategoryCount");
inline const QString kBackground = QStringLiteral("BackGroundPicture");

// [Game{N}]: the game's description, its tasks per play and its two limits.
QString gameSection(int game);
inline const QString kInfo = QStringLiteral("Info");
inline const QString kRepeat = QStringLiteral("Repeat");
inline const QString kTime1 = QStringLiteral("Time1");
inline const QString kTime2 = QStringLiteral("Time2");
// [Game1]: 1 keeps the sample from showing the very picture of its answer tile.
inline const QString kSampleIsNewPicture = QStringLiteral("SampleIsNewPicture");

// The catalogue: [Category] Category{C}ItemsCount, [Category{C}] Item{I}File
// and Item{I}Name.
QString categorySection(int category);
QString itemsCountKey(int category);
QString itemFileKey(int item);
QString itemNameKey(int item);
// Optional: a recording of the item's name (WAV, Ogg, MP3, FLAC), its path
// written as a picture's is.
QString itemSoundKey(int item);

// Optional sounds, none when missing: [Main] RightSound and WrongSound play on
// a right or a wrong click; [Access] SoundsAlways=1 plays a picture's
// recording also whenever its tile is pointed at.
inline const QString kRightSound = QStringLiteral("RightSound");
inline const QString kWrongSound = QStringLiteral("WrongSound");
inline const QString kSoundsAlways = QStringLiteral("SoundsAlways");
// [Access] RecordedNames=0 keeps the pictures' recordings silent; missing or
// 1, a recording plays when its tile is chosen and when its sample appears.
inline const QString kRecordedNames = QStringLiteral("RecordedNames");
// [Main] Feedback: 1 marks the chosen tile briefly as right or wrong and
// plays RightSound or WrongSound; 0 neither; missing, the sounds alone.
inline const QString kFeedback = QStringLiteral("Feedback");

// [Access]: playing without a mouse. Every key is optional; a Game.ini
// without them plays with the pointer alone.
inline const QString kAccess = QStringLiteral("Access");
inline const QString kScanInterval = QStringLiteral("ScanInterval");
inline const QString kScanClose = QStringLiteral("ScanClose");
inline const QString kSpeak = QStringLiteral("Speak");
inline const QString kSpeakNames = QStringLiteral("SpeakNames");
inline const QString kVoice = QStringLiteral("Voice");
inline const QString kRate = QStringLiteral("Rate");
inline const QString kFocusColor = QStringLiteral("FocusColor");
inline const QString kFocusWidth = QStringLiteral("FocusWidth");
// How the menu's buttons are said aloud: Game{N}Name and CloseName.
QString gameNameKey(int game);
inline const QString kCloseName = QStringLiteral("CloseName");

// [Main] Result{N}: the verdict texts, 1 the best.
QString resultKey(int verdict);

// The picture buttons and their three looks, e.g. "Game1Button",
// "BackButtonOver", "CloseButtonPress".
enum class Look { Normal, Over, Press };
inline constexpr Look kLooks[] = {Look::Normal, Look::Over, Look::Press};
// What a look adds after "Button": nothing, "Over" or "Press".
QString lookSuffix(Look look);
inline const QString kButtonNames[] = {QStringLiteral("Game1"),  QStringLiteral("Game2"), QStringLiteral("Game3"),
                                       QStringLiteral("Game4"),  QStringLiteral("Close"), QStringLiteral("Back"),
                                       QStringLiteral("Change"), QStringLiteral("Yes"),   QStringLiteral("No"),
                                       QStringLiteral("Ok")};
QString buttonKey(const QString& button, Look look = Look::Normal);

} // namespace rules::keys
