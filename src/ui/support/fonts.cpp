// fonts.cpp: metric-compatible substitutes for the designed faces.
#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace quorvale::ui {

namespace {

// Wine's free Tahoma-metric faces are not listed by fontconfig, so the game registers them
// itself when they are installed.
void registerTahoma() {
    static const bool registered = [] {
        for (const char* path :
             {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
            if (QFile::exists(QString::fromLatin1(path))) {
                QFontDatabase::addApplicationFont(QString::fromLatin1(path));
            }
        }
        return true;
    }();
    (void)registered;
}

QStringList familiesFor(Face face) {
    switch (face) {
    case Face::Tahoma:
        registerTahoma();
        return {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")};
    case Face::Arial:
        return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    case Face::ArialNarrow:
        return {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")};
    case Face::Calibri:
        return {QStringLiteral("Calibri"), QStringLiteral("Carlito")};
    case Face::Cambria:
        return {QStringLiteral("Cambria"), QStringLiteral("Caladea")};
    }
    return {};
}

} // namespace

QFont designFont(Face face, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(familiesFor(face));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace quorvale::ui
