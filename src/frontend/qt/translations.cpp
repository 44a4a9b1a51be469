/*
 * Switches Qt's own texts and the default locale together, keeping the one loaded translator in
 * `installed`, so that repeated calls neither load it twice nor remove one that is not there.
 */
#include "frontend/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QTranslator *installed = nullptr; // Qt's German texts, while they are in use

} // namespace

bool installGermanTranslations()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    if (installed)
        return true;
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (!qt->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // `installed` stays null here, so a later call tries to load again; the default locale is
        // German already.
        delete qt;
        return false;
    }
    installed = qt;
    return QCoreApplication::installTranslator(qt);
}

bool useQtTranslationsOf(bool german)
{
    if (german)
        return installGermanTranslations();
    QLocale::setDefault(QLocale::c());
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    return true;
}
