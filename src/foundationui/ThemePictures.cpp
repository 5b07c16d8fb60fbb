#include "foundationui/ThemePictures.h"

#include <QStandardPaths>
#include <QString>
#include <QStringList>

QIcon ThemePicture(const char* name) {
    // A desktop names its own theme and keeps it; without one (a bare X server, the offscreen
    // platform) neither the theme nor the system's icon folders are known, so both are given.
    static const bool prepared = [] {
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString& d : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                          QStandardPaths::LocateDirectory))
            if (!paths.contains(d)) paths << d;
        QIcon::setThemeSearchPaths(paths);
        // hicolor is the bare fallback of every theme: it names no theme of its own.
        const auto none = [](const QString& theme) { return theme.isEmpty() || theme == QLatin1String("hicolor"); };
        if (none(QIcon::themeName())) QIcon::setThemeName(QStringLiteral("Adwaita"));
        if (none(QIcon::fallbackThemeName())) QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    (void)prepared;
    return QIcon::fromTheme(QString::fromLatin1(name));
}
