#pragma once

#include <QString>

#include "model/LanguageText.h"
#include "model/UiLanguage.h"

// The notes of the file commands that the window adds to the messages of the file layer.
namespace FileCommandTexts {

// The status note after Save: the default file may live in one of two places.
inline QString SavedTo(UiLanguage language, const QString& path) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Configuration saved to %1.", "")}
        .In(language)
        .arg(path);
}

// The status note after Open: the card and the port that a Send will now go to.
inline QString OpenedFor(UiLanguage language, const QString& path, int card, const QString& port) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "Opened %1 for card %2 on %3", "")}
        .In(language)
        .arg(path)
        .arg(card)
        .arg(port);
}

// Open's question when the file is of another model than the module that the search found.
inline QString OtherModel(UiLanguage language, const QString& fileModel,
                          const QString& moduleModel) {
    return LanguageText{
        QT_TRANSLATE_NOOP3(
            "Tarvex", "The file holds an %1; the selected module is an %2. Load it anyway?", "")}
        .In(language)
        .arg(fileModel, moduleModel);
}

// In place of the model's name when the type code is no model's.
inline constexpr LanguageText NoModel{QT_TRANSLATE_NOOP3("Tarvex", "no model", "")};

// Open's question when the file is not one that Save writes: not 8679 bytes long, or of a type
// code that is no model's. `model` is the model's name, empty when the code is no model's.
inline QString NotAConfigFile(UiLanguage language, qint64 bytes, int typeCode,
                              const QString& model) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex",
                                           "The file holds %1 bytes and type code %2 (%3); a "
                                           "configuration file holds 8679 bytes of a known "
                                           "model. Load it anyway?",
                                           "")}
        .In(language)
        .arg(bytes)
        .arg(typeCode)
        .arg(model.isEmpty() ? NoModel.In(language) : model);
}

// The detail of a file command's failure: the file and why, as the file layer tells it.
inline QString FailureDetail(UiLanguage language, const QString& path, const QString& reason) {
    return LanguageText{QT_TRANSLATE_NOOP3("Tarvex", "File: %1\nReason: %2", "")}.In(language).arg(
        path, reason);
}
inline constexpr LanguageText NoSuchFile{QT_TRANSLATE_NOOP3("Tarvex", "there is no such file", "")};
inline constexpr LanguageText NotAFile{
    QT_TRANSLATE_NOOP3("Tarvex", "it is not a regular file", "")};

inline constexpr LanguageText ConfigFilter{
    QT_TRANSLATE_NOOP3("Tarvex", "Configuration files (*.cfg)", "")};
inline constexpr LanguageText AllFilesFilter{QT_TRANSLATE_NOOP3("Tarvex", "All files (*)", "")};
inline constexpr LanguageText MnuFile_Recent{QT_TRANSLATE_NOOP3("Tarvex", "&Recent files", "")};

// The window's title with the file last opened or saved.
inline QString TitleWithFile(const QString& fileName, const QString& title) {
    return QStringLiteral("%1 - %2").arg(fileName, title);
}

} // namespace FileCommandTexts
