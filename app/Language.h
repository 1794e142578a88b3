#pragma once

#include <QString>

class QCoreApplication;
class QLocale;

// The language the game speaks: the Language setting when it names one,
// otherwise the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set.
// Returns a shipped language's code (de, pt_BR, zh_CN ...), or an empty
// string for English and for any language the game does not ship.
QString ChosenLanguage();

// The shipped language a locale name stands for ("de_AT.UTF-8" -> "de",
// "pt" -> "pt_BR"), or empty.
QString ShippedLanguageFor(const QString &localeName);

// Every shipped language but English.
const QStringList &ShippedLanguages();

// Loads the game's and Qt's own translations for a shipped language into the
// application. Nothing is loaded for English (empty). Returns false when the
// game's translation file is not found.
bool InstallTranslations(const QString &language);
// The locale for numbers and dates: the system's, unless the Language
// setting names another language, whose usual locale then serves, so that
// dates do not stay in the system's language beside translated texts.
QLocale LocaleForSetting(const QString &setting, const QLocale &system);
// Makes that the application's default locale.
void ApplyChosenLocale();

// Takes them out again (tests switch languages in one process).
void RemoveTranslations();

// A text of the program's own in the chosen language, usable before the
// application object exists (for --help and --version).
QString TranslateEarly(const char *context, const char *text);
