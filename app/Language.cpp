/*
 * Picks the language of the game's texts and installs the matching translation files. The Language
 * setting is asked first, then the environment; both are reduced to a shipped code, and an empty
 * code means the built-in English. InstallTranslations replaces whatever was installed before,
 * while TranslateEarly looks up a single text without installing anything. Dates and numbers
 * follow a separate path, which reads only the setting and the system locale.
 */
#include "app/Language.h"

#include "platform/InstallPaths.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <cstdlib>
#include <memory>

const QStringList &ShippedLanguages()
{
    static const QStringList languages = {
        QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("it"), QStringLiteral("pt_BR"),
        QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("uk"), QStringLiteral("cs"),
        QStringLiteral("sv"), QStringLiteral("tr"), QStringLiteral("ja"), QStringLiteral("zh_CN"),
    };
    return languages;
}

QString ShippedLanguageFor(const QString &localeName)
{
    // "ll_CC.charset@modifier": the charset and modifier say nothing about the language.
    QString name = localeName.trimmed();
    // "de_AT.UTF-8@euro" becomes "de_AT.UTF-8", then "de_AT", which gives language "de" and
    // country "AT".
    name = name.left(name.indexOf(QLatin1Char('@')) >= 0 ? name.indexOf(QLatin1Char('@')) : name.size());
    name = name.left(name.indexOf(QLatin1Char('.')) >= 0 ? name.indexOf(QLatin1Char('.')) : name.size());
    // "pt-BR" and "pt_BR" must split alike below.
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (name.isEmpty())
        return QString();
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    const QString country = name.section(QLatin1Char('_'), 1, 1).toUpper();
    if (language == QLatin1String("pt"))
        return QStringLiteral("pt_BR"); // the one Portuguese the game ships
    if (language == QLatin1String("zh")) {
        // Traditional script regions read the simplified one poorly: English then.
        if (country == QLatin1String("TW") || country == QLatin1String("HK") || country == QLatin1String("MO"))
            return QString();
        return QStringLiteral("zh_CN");
    }
    // Only the bare language is compared, so "de_AT" gives "de"; the two entries with a country
    // were handled above. An unknown language gives an empty string.
    return ShippedLanguages().contains(language) ? language : QString();
}

namespace {

QString fromEnvironment()
{
    // LANGUAGE is a list of preferences ("de:en"); its first shipped entry wins,
    // and an entry for English means English.
    const QString preferences = QString::fromLocal8Bit(qgetenv("LANGUAGE"));
    for (const QString &entry : preferences.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Returning ends the search: "fi:en:de" gives English, while "fi:de" passes over "fi" and
        // gives "de".
        if (entry.startsWith(QLatin1String("en")) || entry == QLatin1String("C") || entry == QLatin1String("POSIX"))
            return QString();
        const QString shipped = ShippedLanguageFor(entry);
        if (!shipped.isEmpty())
            return shipped;
    }
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = QString::fromLocal8Bit(qgetenv(variable));
        // The first variable that is set decides, even if its language is not shipped:
        // LC_ALL=fi_FI with LANG=de_DE gives English.
        if (!value.isEmpty())
            return ShippedLanguageFor(value);
    }
    return QString();
}

QString findFile(const QString &language)
{
    // The folders' order is their priority: the first one holding the file wins.
    for (const QString &folder : TranslationFolders()) {
        const QString path = folder + QStringLiteral("/dobrant_") + language + QStringLiteral(".qm");
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

// Owns the installed translator, since installTranslator takes no ownership; null while English is
// in use.
std::unique_ptr<QTranslator> &gameTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &qtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString ChosenLanguage()
{
    const QString setting = Settings::value(QStringLiteral("Language")).toString().trimmed();
    if (!setting.isEmpty()) {
        if (setting.startsWith(QLatin1String("en")))
            return QString();
        // A setting that names no shipped language counts as unset and falls through to the
        // environment.
        const QString shipped = ShippedLanguageFor(setting);
        if (!shipped.isEmpty())
            return shipped;
    }
    return fromEnvironment();
}

// Returns false when the game's own file is missing or does not load; the former translation is
// gone by then, so the texts are English.
bool InstallTranslations(const QString &language)
{
    RemoveTranslations();
    if (language.isEmpty())
        return true;
    const QString path = findFile(language);
    if (path.isEmpty())
        return false;
    auto game = std::make_unique<QTranslator>();
    if (!game->load(path))
        return false;
    QCoreApplication::installTranslator(game.get());
    // Moving the pointer leaves the translator at the same address, so the one just installed
    // stays valid.
    gameTranslator() = std::move(game);
    // Qt's own texts: the message boxes' buttons, the file dialog.
    auto qt = std::make_unique<QTranslator>();
    // Qt's file is optional: without it the game's texts are still translated and the result is
    // true.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    return true;
}

QLocale LocaleForSetting(const QString &setting, const QLocale &system)
{
    const QString chosen = setting.trimmed();
    if (chosen.isEmpty())
        return system;
    // English needs its own case because ShippedLanguageFor returns an empty string for it, which
    // would read as unknown. With "de", a de_AT system keeps de_AT, while a fr_FR system gets the
    // plain "de" locale.
    const QString shipped = chosen.startsWith(QLatin1String("en")) ? QStringLiteral("en") : ShippedLanguageFor(chosen);
    if (shipped.isEmpty())
        return system; // a language the game does not speak changes nothing
    const QLocale wanted(shipped);
    // The system's own locale when it already speaks that language keeps its
    // country's ways (en_GB dates for a British English system).
    return wanted.language() == system.language() ? system : wanted;
}

void ApplyChosenLocale()
{
    // Sets what a default-constructed QLocale uses from here on; locales already made keep theirs.
    QLocale::setDefault(LocaleForSetting(Settings::value(QStringLiteral("Language")).toString(), QLocale::system()));
}

void RemoveTranslations()
{
    for (std::unique_ptr<QTranslator> *t : {&gameTranslator(), &qtTranslator()}) {
        // Taken out of the application before reset() frees it; an empty holder is skipped, so
        // repeated calls do no harm.
        if (*t)
            QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
}

// Loads the file into a local translator on each call, and falls back to the English text at every
// step that finds nothing. The context must be the one the text is filed under in the translation.
QString TranslateEarly(const char *context, const char *text)
{
    const QString english = QString::fromUtf8(text);
    const QString language = ChosenLanguage();
    if (language.isEmpty())
        return english;
    const QString path = findFile(language);
    QTranslator translator;
    if (path.isEmpty() || !translator.load(path))
        return english;
    const QString translated = translator.translate(context, text);
    return translated.isEmpty() ? english : translated;
}
