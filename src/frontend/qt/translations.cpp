/*
 * Makes German the default locale, then loads Qt's own texts and installs them in the running
 * application.
 */
#include "frontend/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installGermanTranslations()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    // Owned by the application object, which must already exist.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (!qt->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    return QCoreApplication::installTranslator(qt);
}
